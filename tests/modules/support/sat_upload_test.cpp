/*
 * Drives the upload of support requests, with their documents, mails, comments, removals and
 * closure answers, against a test backend that can fail, garble, hold or drop its answers. A test
 * writes rows as the form would, hands them to SAT_Work, lets the traffic settle with drain(), and
 * then compares three things: the calls in the backend's journal, the rows on the server and the
 * rows left on the device. Order matters throughout: a fault is set before the call it is meant
 * for, a held call is awaited before the next step, and it is released before draining. Going
 * offline, restarting and filling the disk are placed between those steps to interrupt an upload
 * at a chosen point.
 */
#include "core/shared_identifiers.h"
#include "modules/assets/module.h"
#include "modules/support/module.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/queries/dao_sat_document.h"
#include "modules/support/rules/sat_documents.h"
#include "modules/support/upload/ih_sat_sender.h"
#include "modules/support/upload/ih_service_now_sender.h"
#include "modules/support/upload/sat_work.h"
#include "net/endpoints.h"
#include "net/unsent/unsent_work.h"
#include "net/users/shared_user.h"
#include "support/db/full_disk.h"
#include "support/db/test_database.h"
#include "support/device/captured_errors.h"
#include "support/session/test_session.h"
#include "sync/download/sync_manager.h"
#include "sync/unsent/unsent_counts.h"

#include <gmock/gmock.h>

using namespace Server_Config;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const QString mailed_type = "5A1C0D2E-0001-4B7A-9C11-5A7E00000001";

// Starts each test with the module's data downloaded, since the mail needs the request types and
// several tests need requests that the desk already has. The constructor drains before it clears
// the journal, so that calls of the download are not counted as uploads. It uses EXPECT because a
// fatal ASSERT cannot be used in a constructor.
struct SAT_Upload : testing::Test, Test_Session {
    SAT_Upload() : Test_Session({.modules = {install_assets, install_support}}) {
        Sync_Manager::Sync_Master_Data_Module(BV_Module::SAT);
        EXPECT_TRUE(eventually([] { return Sync_Manager::has_completed(BV_Module::SAT); }));
        drain();
        backend.clear_journal();
    }

    /// As the form leaves it: every field filled, and a document for each name, whose content is its name.
    static void raise(const QString& uid, const QString& title, const QStringList& documents = {}) {
        // The row has to exist first: each update after it sets one column of the row with this
        // uid.
        DAO_SAT::Insert_New_SAT(uid);
        DAO_SAT::Update_SAT("User_uid", Users::lucia.alias, uid);
        DAO_SAT::Update_SAT("Date", "2024-05-23 08:15:00.000", uid);
        DAO_SAT::Update_SAT("Title", title, uid);
        DAO_SAT::Update_SAT("Notes", "Ruido al girar", uid);
        DAO_SAT::Update_SAT("Type_uid", mailed_type, uid);
        DAO_SAT::Update_SAT("Security_issue", "0", uid);
        DAO_SAT::Update_SAT("Priority_id", 2, uid);
        for (const QString& name : documents) {
            DO_SAT_Document document;
            // A provisional uid, such as R1-foto.jpg. The server gives the document another one
            // when it accepts it, so finding this one later means that the acceptance has not been
            // recorded.
            document.Document_Uid = uid + "-" + name;
            document.Report_Uid = uid;
            document.Name = name;
            document.Ext = name.section('.', -1);
            document.Mime = document.Ext == "pdf" ? "application/pdf" : "image/jpeg";
            const QByteArray content = name.toUtf8().toBase64();
            // The checksum function is given the Base64 text, the same bytes that go into Binary
            // and into the content, not the plain name.
            document.MD5 = SAT_Documents::md5_of(content);
            document.Binary = content;
            DAO_SAT_Document::add_document(document, content);
        }
    }

    static std::shared_ptr<DO_SAT> request(const QString& uid) { return DAO_SAT::Select_SAT_By_Report_Uid(uid); }
    // Counts the request, each of its documents and its mail separately. A new request with two
    // documents gives 3, and the mail joins the count once the request has been accepted.
    static int unsent() { return IH_SAT_Sender::Counter_Sat_Requests(); }
    static std::vector<QString> stored(const QString& query, const auto&... arguments) {
        return cells(App_Config::DB_KEL, query, arguments...);
    }

    /// A request of Lucía's that the desk has.
    static QString sent_request() { return stored("SELECT Report_uid FROM DO_SAT WHERE Delivery_status = 'Close'")[0]; }
};

TEST_F(SAT_Upload, a_request_raised_offline_goes_with_its_documents_once_online) {
    device.set_online(false);
    // The title carries both markup and a placeholder of the mail's template. Each has to arrive
    // as plain text: the markup escaped, and the placeholder not filled in after the title has
    // been inserted.
    raise("R1", "<b>{{report_uid}}</b> & co", {"foto.jpg", "informe.pdf"});
    SAT_Work::send_request("R1", Users::lucia.alias);
    EXPECT_EQ(request("R1")->Delivery_status, "Pending");
    EXPECT_EQ(unsent(), 3);
    EXPECT_TRUE(Is_Pending_Anything());
    EXPECT_EQ(count_unsent(Unsent_Topic::requests), 3);

    device.set_online(true);
    // Being online again is not enough to send: the connection counts as usable only after some
    // time on the device's clock, which the test moves by hand.
    device.clock().advance(6s);
    drain();

    // The two documents and the mail may overtake each other, so the order is left open. Each
    // document takes two calls, one to create it and one to link it to the request, which with the
    // creation and the mail makes six.
    EXPECT_THAT(backend.paths(),
                testing::UnorderedElementsAre(Create_SAT, SAT_Create_Document, Create_Document_Relation,
                                              SAT_Create_Email, SAT_Create_Document, Create_Document_Relation));
    EXPECT_EQ(backend.paths().front(), Create_SAT) << "the documents wait for their request";
    const auto creation = backend.requests(Create_SAT).front().json();
    // The device sends no number for the request. The server assigns it, and the answer brings it
    // into the local row, where it is checked below.
    EXPECT_TRUE(creation["report_id"].is_null());
    EXPECT_EQ(creation["changed_by"], Users::lucia.alias.toStdString());
    const auto sent = request("R1");
    EXPECT_EQ(sent->Delivery_status, "Close");
    EXPECT_FALSE(sent->Report_id.isEmpty());
    EXPECT_EQ(sent->Notes, "Ruido al girar");
    EXPECT_EQ(unsent(), 0);
    EXPECT_FALSE(Is_Pending_Anything());

    // The documents, their links and contents all go by the server's uids.
    const auto links = stored("SELECT Document_SAT_Relation_Uid || Pending FROM DO_SAT_Document_Relation WHERE "
                              "Report_Uid = 'R1' ORDER BY 1");
    const auto documents = stored("SELECT Document_Uid FROM DO_SAT_Document WHERE Report_Uid = 'R1' ORDER BY 1");
    ASSERT_EQ(documents.size(), 2u);
    // A link's uid is the document's uid, an underscore and the request's uid, and the query
    // appends Pending. So _R10 is _R1 followed by 0, a link that no longer waits.
    EXPECT_THAT(links, ElementsAre(documents[0] + "_R10", documents[1] + "_R10"));
    for (const QString& uid : documents) {
        EXPECT_FALSE(uid.startsWith("R1-"));
        EXPECT_TRUE(DAO_SAT_Binary::has_content(uid));
    }
    // The content has moved to the server's uid; a copy under the old one would belong to no
    // document.
    EXPECT_FALSE(DAO_SAT_Binary::has_content("R1-foto.jpg"));
    // The documents are ordered by uids that the server chose, which says nothing about their
    // names, so the contents are sorted before they are compared.
    QStringList contents{backend.file(documents[0]), backend.file(documents[1])};
    contents.sort();
    EXPECT_EQ(contents, QStringList({"foto.jpg", "informe.pdf"}));

    const auto mail = backend.requests(SAT_Create_Email).front().json();
    EXPECT_EQ(mail["subject"], ("Solicitud Abierta -MEC-SAT-ID" + sent->Report_id).toStdString());
    EXPECT_EQ(mail["to"], (nlohmann::json{"soporte.mecanico@example.com", "jefe.turno@example.com"}));
    EXPECT_TRUE(mail["email_uid"].is_null());
    const std::string body = mail["body"];
    EXPECT_THAT(body, HasSubstr("&lt;b&gt;{{report_uid}}&lt;/b&gt; &amp; co"));
    EXPECT_THAT(body, HasSubstr("report_uid=R1&detail=1"));
    EXPECT_THAT(body, HasSubstr("23/05/2024 08:15:00"));
    EXPECT_THAT(body, HasSubstr("data:image/jpeg;base64,"));
    // The row of a mail lives until the mail is accepted, so an empty table means that nothing
    // more is owed.
    EXPECT_THAT(stored("SELECT COUNT(*) FROM DO_SAT_Email"), ElementsAre("0"));
}

TEST_F(SAT_Upload, a_type_name_from_the_server_is_shown_in_the_mail_as_text) {
    // The name is changed in the device's own table, where the mail takes it from, so no new
    // download is needed.
    database(App_Config::DB_KEL)
        .Execute("UPDATE DO_SAT_Types SET Type_data = '<img src=x> & {{report_uid}}' WHERE Type_uid = ?", mailed_type);
    raise("R1", "Fuga");
    SAT_Work::send_request("R1", Users::lucia.alias);
    drain();

    const std::string body = backend.requests(SAT_Create_Email).front().json()["body"];
    EXPECT_THAT(body, HasSubstr("SAT Tipo: &lt;img src=x&gt; &amp; {{report_uid}}</p>"));
    EXPECT_THAT(body, testing::Not(HasSubstr("<img src=x>")));
}

TEST_F(SAT_Upload, a_failed_creation_holds_back_its_documents_until_the_resend) {
    raise("R1", "Fuga", {"foto.jpg"});
    // A fault set like this strikes one call and is then spent. That is why the resend below gets
    // through without the faults being cleared.
    backend.set_fault(Create_SAT, Fault::fail());
    SAT_Work::send_request("R1", Users::lucia.alias);
    drain();
    EXPECT_THAT(backend.paths(), ElementsAre(Create_SAT));
    // The request and its one document. The mail is not owed yet, as the creation has not been
    // accepted.
    EXPECT_EQ(unsent(), 2);

    Unsent::send_all(Shared::modules::SAT, Send_Occasion::resend);
    drain();

    EXPECT_EQ(backend.count(SAT_Create_Document), 1);
    EXPECT_EQ(unsent(), 0);
}

TEST_F(SAT_Upload, a_request_queued_or_on_its_way_is_not_queued_again_and_after_a_failed_answer_goes_once_more) {
    const std::vector<std::pair<QString, Fault>> faults{{"garbage", Fault::garbage()},
                                                        {"unanswered", Fault::drop_after_applying()}};
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name.toStdString());
        const QString uid = "R-" + name;
        raise(uid, "Fuga", {"foto.jpg"});
        // The backend is shared by both rounds, so the journal is emptied to let each round count
        // its own calls from zero.
        backend.clear_journal();

        // The form sends it offline, and a resend comes before the signal does.
        backend.set_fault(Create_SAT, fault);
        device.set_online(false);
        SAT_Work::send_request(uid, Users::lucia.alias);
        // The request is already queued while the device is offline. This pass must leave it
        // alone, or two creations would go out on reconnecting.
        IH_SAT_Sender::Instance().Send_All_SAT();
        device.set_online(true);
        device.clock().advance(6s);
        drain();
        EXPECT_EQ(backend.count(Create_SAT), 1);
        // In both rounds the answer gave no usable acceptance, so the document stays behind even
        // where the server has in fact created the request.
        EXPECT_EQ(backend.count(SAT_Create_Document), 0);
        EXPECT_EQ(request(uid)->Delivery_status, "Pending");

        // Its answer is not known: the next pass sends it again, and the one after finds it on its way.
        backend.set_fault(Create_SAT, Fault::hold());
        IH_SAT_Sender::Instance().Send_All_SAT();
        // Waits until the call has reached the backend. Without this the next pass could run
        // before the request is on its way, and the case would not be tested.
        ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
        IH_SAT_Sender::Instance().Send_All_SAT();
        backend.release();
        drain();
        IH_SAT_Sender::Instance().Send_All_SAT();
        drain();

        // One creation whose answer was lost and one from the pass after it. The pass made during
        // the hold and the one after the acceptance add none.
        EXPECT_EQ(backend.count(Create_SAT), 2);
        EXPECT_EQ(backend.count(SAT_Create_Document), 1);
        EXPECT_EQ(backend.count(SAT_Create_Email), 1);
        EXPECT_EQ(request(uid)->Delivery_status, "Close");
        EXPECT_EQ(unsent(), 0);
    }
}

/// However its first answer went, the document held is the server's row, with its change and its state: the download
/// that follows a resend may begin after that change, and would never bring them.
TEST_F(SAT_Upload, a_document_is_held_as_the_server_stored_it_whatever_became_of_its_first_answer) {
    const std::vector<std::pair<QString, std::optional<Fault>>> faults{
        {"answered", std::nullopt}, {"unanswered", Fault::drop_after_applying()}, {"garbage", Fault::garbage()}};
    for (const auto& [name, fault] : faults) {
        SCOPED_TRACE(name.toStdString());
        const QString uid = "R-" + name;
        raise(uid, "Fuga", {"foto.jpg"});
        // The first case has no fault: it shows that a plain answer leaves the same row as the two
        // that need a resend.
        if (fault)
            backend.set_fault(SAT_Create_Document, *fault);
        SAT_Work::send_request(uid, Users::lucia.alias);
        drain();
        backend.clear_faults();
        Unsent::send_all(Shared::modules::SAT, Send_Occasion::resend);
        drain();

        // Stays null if the server has no document of this request, which the assertion after the
        // loop catches before any field is read.
        nlohmann::json served;
        for (const nlohmann::json& row : backend.rows("sat_documents"))
            if (row.value("report_uid", "") == uid.toStdString())
                served = row;
        ASSERT_FALSE(served.is_null());
        // Looking the row up by the server's uid already proves that the device gave up its
        // provisional one.
        const auto held = DAO_SAT_Document::Select_SAT_Document_By_Document_Uid(served["document_uid"].get<QString>());
        ASSERT_TRUE(held);
        EXPECT_EQ(held->Changed_at, served["changed_at"].get<QString>());
        EXPECT_EQ(held->Enabled, served["enabled"].get<QString>());
        EXPECT_FALSE(held->Pending);
        EXPECT_EQ(unsent(), 0);
    }
}

TEST_F(SAT_Upload, a_mail_on_its_way_is_not_sent_again_and_after_a_garbled_answer_goes_once_more) {
    raise("R1", "Fuga");
    backend.set_fault(SAT_Create_Email, Fault::garbage());
    SAT_Work::send_request("R1", Users::lucia.alias);
    drain();
    ASSERT_EQ(backend.count(SAT_Create_Email), 1);
    // What is left is the mail alone: the request was accepted, and only the answer to its mail
    // was unreadable.
    EXPECT_EQ(unsent(), 1);

    backend.set_fault(SAT_Create_Email, Fault::hold());
    IH_SAT_Sender::Instance().Send_All_SAT();
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    IH_SAT_Sender::Instance().Send_All_SAT();
    backend.release();
    drain();
    IH_SAT_Sender::Instance().Send_All_SAT();
    drain();

    // The garbled one and the one that was held. The pass made during the hold has to recognise
    // the mail as under way, and the last pass has to find nothing owed.
    EXPECT_EQ(backend.count(SAT_Create_Email), 2);
    EXPECT_EQ(unsent(), 0);
}

TEST_F(SAT_Upload, a_document_whose_acceptance_cannot_be_stored_keeps_its_content_and_goes_again_as_the_same) {
    raise("R1", "Fuga", {"foto.jpg"});
    // Makes a single kind of write fail, the one that replaces the provisional uid, so that the
    // server has accepted the document but the device cannot record it.
    database(App_Config::DB_KEL)
        .Execute("CREATE TRIGGER full BEFORE UPDATE OF Document_Uid ON DO_SAT_Document BEGIN SELECT RAISE(FAIL, 'disk "
                 "full'); END");
    {
        const Captured_Errors errors;
        SAT_Work::send_request("R1", Users::lucia.alias);
        drain();
    }
    EXPECT_TRUE(DAO_SAT_Binary::has_content("R1-foto.jpg")) << "nothing is lost";
    // The uid followed by Pending: R1-foto.jpg and 1, so the document keeps its provisional uid
    // and still waits.
    EXPECT_THAT(stored("SELECT Document_Uid || Pending FROM DO_SAT_Document WHERE Report_Uid = 'R1'"),
                ElementsAre("R1-foto.jpg1"));

    database(App_Config::DB_KEL).Execute("DROP TRIGGER full");
    Unsent::send_all(Shared::modules::SAT, Send_Occasion::resend);
    drain();

    int on_server = 0;
    // Adds one for each document of R1 on the server. The resend carries the same document again,
    // and a second row here would mean that it had been taken for a new one.
    for (const auto& document : backend.rows("sat_documents"))
        on_server += document["report_uid"] == "R1";
    EXPECT_EQ(on_server, 1) << "the server stores it once";
    const auto documents = stored("SELECT Document_Uid FROM DO_SAT_Document WHERE Report_Uid = 'R1'");
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_NE(documents[0], "R1-foto.jpg");
    EXPECT_TRUE(DAO_SAT_Binary::has_content(documents[0]));
    EXPECT_FALSE(DAO_SAT_Binary::has_content("R1-foto.jpg"));
    EXPECT_THAT(stored("SELECT Pending FROM DO_SAT_Document_Relation WHERE Report_Uid = 'R1'"), ElementsAre("0"));
    EXPECT_EQ(unsent(), 0);
}

TEST_F(SAT_Upload, a_mail_whose_records_the_full_disk_refuses_goes_once_and_is_written_off_once_there_is_room) {
    // The disk fills before the request's acceptance, or between it and the mail's answer.
    for (const char* held : {Create_SAT, SAT_Create_Email}) {
        SCOPED_TRACE(held);
        const QString uid = held == Create_SAT ? "R-creation" : "R-mail";
        raise(uid, "Fuga");
        backend.clear_journal();
        // The server carries out the call but keeps back its answer. In the first round that
        // leaves the creation unanswered, in the second the mail.
        backend.set_fault(held, Fault::hold_answer().always());
        SAT_Work::send_request(uid, Users::lucia.alias);
        ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
        {
            const Captured_Errors errors;
            // The disk fills only after the call has left, so the request itself could still be
            // stored and sent. What cannot be written is the record of the answer that release()
            // lets through.
            const Full_Disk full;
            // Comes before the release, because in the first round the mail is sent afterwards and
            // its answer must not be held.
            backend.clear_faults();
            backend.release();
            drain();
            for (int pass = 0; pass < 2; ++pass)
                Unsent::send_all(Shared::modules::SAT, Send_Occasion::resend);
            drain();
        }
        EXPECT_EQ(backend.count(Create_SAT), 1);
        EXPECT_EQ(backend.count(SAT_Create_Email), 1) << "the mail goes, and not again while the disk is full";

        // There is room again. This pass has to record what was already accepted without making
        // another call, so the counts below stay at one.
        Unsent::send_all(Shared::modules::SAT, Send_Occasion::resend);
        drain();
        EXPECT_EQ(backend.count(Create_SAT), 1);
        EXPECT_EQ(backend.count(SAT_Create_Email), 1);
        EXPECT_EQ(request(uid)->Delivery_status, "Close");
        EXPECT_THAT(stored("SELECT COUNT(*) FROM DO_SAT_Email"), ElementsAre("0"));
        EXPECT_EQ(unsent(), 0);
    }
    // Counted on the server over both rounds, since the journal was emptied between them: one mail
    // for R-creation and one for R-mail.
    int mails = 0;
    for (const auto& mail : backend.rows("sat_mails"))
        mails += std::string(mail["report_uid"]).starts_with("R-");
    EXPECT_EQ(mails, 2);
}

TEST_F(SAT_Upload, a_request_whose_acceptance_is_lost_keeps_its_mail_through_a_download_before_the_resend) {
    raise("R1", "Fuga de aceite");
    backend.set_fault(Create_SAT, Fault::drop_after_applying());
    SAT_Work::send_request("R1", Users::lucia.alias);
    drain();
    ASSERT_EQ(backend.count(Create_SAT), 1);

    // The constructor's download has already marked the module as completed. The reset takes that
    // mark away, so that waiting for completion means waiting for the new download.
    const auto download_again = [] {
        Sync_Manager::Reset_Module_Master_Data();
        Sync_Manager::Sync_Master_Data_Module(BV_Module::SAT);
        return eventually([] { return Sync_Manager::has_completed(BV_Module::SAT); });
    };
    ASSERT_TRUE(download_again());
    drain();
    EXPECT_EQ(request("R1")->Delivery_status, "Pending") << "the server's copy does not answer the creation";
    // The creation still waits for an answer. If the downloaded copy closed the request, the
    // resend would find nothing to do and the mail would be lost.
    EXPECT_EQ(unsent(), 1);

    // Both passes run before the drain, so the second meets the work of the first and must not
    // double it.
    for (int pass = 0; pass < 2; ++pass)
        Unsent::send_all(Shared::modules::SAT, Send_Occasion::resend);
    drain();
    ASSERT_EQ(backend.count(SAT_Create_Email), 1);
    EXPECT_EQ(backend.requests(SAT_Create_Email).front().json()["report_uid"], "R1");
    EXPECT_EQ(request("R1")->Delivery_status, "Close");
    EXPECT_EQ(unsent(), 0);

    // By now the request is closed on both sides. Another download and another pass must not make
    // its mail owed again.
    ASSERT_TRUE(download_again());
    Unsent::send_all(Shared::modules::SAT, Send_Occasion::resend);
    drain();
    EXPECT_EQ(backend.count(SAT_Create_Email), 1) << "the mail goes once";
}

TEST_F(SAT_Upload, an_accepted_comment_joins_the_history_and_the_next_sends_only_its_own_text) {
    const QString uid = sent_request();
    // Taken before any comment, as the text that has to remain at the end of the notes.
    const QString history = request(uid)->Notes;

    SAT_Work::add_comment(uid, "Sigue sonando", Users::lucia.alias);
    drain();
    SAT_Work::add_comment(uid, "Ya no suena", Users::lucia.alias);
    drain();

    const auto comments = backend.requests(Modfy_SAT_Comments);
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments[0].json()["notes"], "Sigue sonando");
    EXPECT_EQ(comments[1].json()["notes"], "Ya no suena");
    const auto stored_row = request(uid);
    // Each accepted comment is put in front with a line break, so the latest comes first and the
    // older history stays last. Only the new text was sent; the device joins it to the history
    // itself.
    EXPECT_EQ(stored_row->Notes, "Ya no suena\nSigue sonando\n" + history);
    EXPECT_TRUE(stored_row->Notes_new.isEmpty());
    EXPECT_EQ(stored_row->Update_sat_pending, 0);
    EXPECT_EQ(stored_row->Delivery_status, "Close");
    EXPECT_THAT(backend.paths(), testing::Not(testing::Contains(SAT_Create_Email)));
}

// Covers the ways in which the device can be left not knowing whether a comment arrived. A resend
// then has to tell a comment that the server holds from one that it lacks: sending blindly would
// double the first, and dropping it would lose the second.
TEST_F(SAT_Upload, a_comment_reaches_the_server_once_however_its_first_answer_was_lost) {
    enum class Then { resend, resend_on_its_way, restart };
    struct Loss {
        const char* name;
        Fault fault;
        bool applied_by_hand; ///< the server appended it, and answered with a failure
        bool full_disk;       ///< the answer comes while the disk refuses to record it
        Then then;
        int sends;
    };
    // The last number is how many times the comment is sent in all. It is 1 wherever the server
    // got the text the first time, and 2 in the last row, where the server refused it and has
    // nothing to find.
    const Loss losses[]{
        {"unanswered", Fault::drop_after_applying(), false, false, Then::resend, 1},
        {"a failure after the server applied it", Fault::fail(), true, false, Then::resend, 1},
        {"killed before its answer was stored", Fault::hold_answer(), false, false, Then::restart, 1},
        {"its acceptance refused by a full disk", Fault::hold_answer(), false, true, Then::restart, 1},
        {"a resend while it is on its way", Fault::hold(), false, false, Then::resend_on_its_way, 1},
        {"a failure that the server did not apply", Fault::fail(), false, false, Then::resend, 2},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        const QString uid = sent_request();
        // The name of the case makes each text unique. The rounds may use the same request, and a
        // comment from an earlier round must not be counted in a later one.
        const QString comment = QString("[10:00 - %1]Sigue sonando, %2").arg(Users::lucia.alias, loss.name);
        backend.clear_journal();
        backend.set_fault(Modfy_SAT_Comments, loss.fault);
        SAT_Work::add_comment(uid, comment, Users::lucia.alias);
        if (loss.then == Then::resend) {
            drain();
            if (loss.applied_by_hand) {
                // Puts the comment in front of the server's notes by hand, because this fault
                // answers with a failure without applying anything.
                const std::string notes = backend.row("sat_requests", "report_uid", uid.toStdString())["notes"];
                backend.change("sat_requests", uid.toStdString(), {{"notes", comment.toStdString() + "\n" + notes}});
            }
        } else {
            ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
            if (loss.then == Then::resend_on_its_way)
                Unsent::send_all(Shared::modules::SAT, Send_Occasion::resend);
            const Captured_Errors errors;
            // Optional, so that the disk can be filled here for one case and freed before the
            // block ends, ahead of the restart and the new login.
            std::optional<Full_Disk> full;
            if (loss.full_disk)
                full.emplace();
            // The restart comes before the release, so the answer finds the sending run gone. In
            // the full disk case the answer has to arrive first and be refused, and the restart
            // follows it.
            if (loss.then == Then::restart && !loss.full_disk)
                restart();
            backend.release();
            drain();
            full.reset();
            if (loss.then == Then::restart) {
                if (loss.full_disk)
                    restart();
                sign_in();
            }
        }
        Unsent::send_all(Shared::modules::SAT, Send_Occasion::resend);
        drain();

        const std::string on_server = backend.row("sat_requests", "report_uid", uid.toStdString())["notes"];
        EXPECT_EQ(QString::fromStdString(on_server).count(comment), 1) << on_server;
        EXPECT_EQ(backend.count(Modfy_SAT_Comments), loss.sends);
        const auto stored_row = request(uid);
        EXPECT_EQ(stored_row->Notes.count(comment), 1) << stored_row->Notes.toStdString();
        EXPECT_TRUE(stored_row->Notes_new.isEmpty());
        EXPECT_EQ(stored_row->Update_sat_pending, 0);
        EXPECT_EQ(stored_row->Delivery_status, "Close");
        EXPECT_EQ(unsent(), 0);
    }
}

TEST_F(SAT_Upload, a_comment_whose_answer_was_lost_is_looked_for_in_the_name_of_her_who_raised_the_request) {
    const QString uid = sent_request();
    const QString comment = "[10:00 - " + Users::lucia.alias + "]Sigue sonando";
    backend.set_fault(Modfy_SAT_Comments, Fault::drop_after_applying());
    SAT_Work::add_comment(uid, comment, Users::lucia.alias);
    drain();
    restart();

    // The next user sends first what she left.
    begin_login(Users::marcos);
    ASSERT_TRUE(await_login().next);
    drain();

    const std::string on_server = backend.row("sat_requests", "report_uid", uid.toStdString())["notes"];
    EXPECT_EQ(QString::fromStdString(on_server).count(comment), 1) << on_server;
    // One send in all: the login of the next user has to find the comment on the server, although
    // the request is not his, and so does not send it again.
    EXPECT_EQ(backend.count(Modfy_SAT_Comments), 1);
}

TEST_F(SAT_Upload, a_removal_is_done_only_when_the_server_names_the_request) {
    const QString uid = sent_request();
    std::vector<QString> failures;
    QObject::connect(&Send_Reports::Instance(), &Send_Reports::failed,
                     [&](Shared::modules, const QString& kind) { failures.push_back(kind); });
    // Both answers are well formed but do not confirm the removal: one names an empty uid, the
    // other has no item. The request has to stay marked for removal after each.
    for (const QString answer : {R"({"items":[{"report_uid":""}]})", R"({"items":[]})"}) {
        backend.set_fault(Disable_SAT, Fault::answer(answer));
        SAT_Work::remove_sent(uid);
        drain();
        EXPECT_EQ(request(uid)->Disable_pending_send, 1) << answer.toStdString();
    }
    EXPECT_THAT(failures, ElementsAre("DO_SAT", "DO_SAT"));
    // The removal was asked for twice on the same request and still counts as one thing to send.
    EXPECT_EQ(unsent(), 1);

    // The faults are spent, so the server now names the request. Only then do the row, its links
    // and its documents leave the device.
    Unsent::send_all(Shared::modules::SAT, Send_Occasion::resend);
    drain();

    EXPECT_FALSE(request(uid));
    EXPECT_THAT(stored("SELECT COUNT(*) FROM DO_SAT_Document_Relation WHERE Report_Uid = ?", uid), ElementsAre("0"));
    EXPECT_THAT(stored("SELECT COUNT(*) FROM DO_SAT_Document WHERE Report_Uid = ?", uid), ElementsAre("0"));
}

// The device keeps one answer for each request. The confirmation, still unsent, is replaced by the
// rejection, and the rating of 4 must not survive into what is sent: the field goes as an empty
// text.
TEST_F(SAT_Upload, a_rejection_sends_empty_rating_and_evaluation_and_a_second_answer_replaces_the_first) {
    const QString uid = sent_request();
    device.set_online(false);
    DO_SAT_Feedback confirmation{};
    confirmation.Report_uid = uid;
    confirmation.Status_uid = Shared::Cerrada_Uid;
    confirmation.Rating = "4";
    confirmation.Changed_By = Users::lucia.alias;
    SAT_Work::answer_closure(confirmation);
    DO_SAT_Feedback rejection{};
    rejection.Report_uid = uid;
    rejection.Status_uid = Shared::Asignado_Uid;
    rejection.Report_resolution = "No se ha resuelto";
    rejection.Changed_By = Users::lucia.alias;
    SAT_Work::answer_closure(rejection);
    EXPECT_EQ(count_unsent(Unsent_Topic::request_feedback), 1);

    device.set_online(true);
    device.clock().advance(6s);
    drain();

    const auto answers = backend.requests(Update_SAT);
    ASSERT_EQ(answers.size(), 1u);
    const auto last = answers.back().json();
    EXPECT_EQ(last["rating"], "");
    EXPECT_EQ(last["report_evaluation"], "");
    EXPECT_EQ(last["status_uid"], Shared::Asignado_Uid.toStdString());
    EXPECT_EQ(backend.row("sat_requests", "report_uid", uid.toStdString())["resolution"], "No se ha resuelto");
    EXPECT_EQ(count_unsent(Unsent_Topic::request_feedback), 0);
}

} // namespace

namespace {

TEST_F(SAT_Upload, the_mail_of_a_request_goes_in_the_name_of_whoever_raised_it) {
    // As a change of user sends what the one before raised, with the next signed in.
    raise("R1", "Fuga de aceite");
    // Lucía is still signed in while the request belongs to Marcos, so a sender taken from the
    // session would show up as the wrong name.
    DAO_SAT::Update_SAT("User_uid", Users::marcos.alias, "R1");
    SAT_Work::send_request("R1", Users::marcos.alias);
    drain();
    ASSERT_EQ(backend.count(SAT_Create_Email), 1);
    EXPECT_EQ(backend.requests(SAT_Create_Email).front().json()["sender_uid"], Users::marcos.alias.toStdString());
}

/// A new profile resets the device at the next login, which must keep what waits for either desk and send it after.
TEST_F(SAT_Upload, a_new_profile_keeps_the_outboxes_of_both_desks_and_the_login_sends_each_once) {
    device.set_online(false);
    const auto sent = stored("SELECT Report_uid FROM DO_SAT WHERE Delivery_status = 'Close' ORDER BY Report_uid");
    // Three different requests are needed, for the comment, the removal and the closure answer, so
    // that one kind of work cannot hide the loss of another.
    ASSERT_GE(sent.size(), 3u);
    raise("R1", "Fuga de aceite", {"foto.jpg"});
    SAT_Work::send_request("R1", Users::lucia.alias);
    SAT_Work::add_comment(sent[0], "Sigue igual", Users::lucia.alias);
    SAT_Work::remove_sent(sent[1]);
    DO_SAT_Feedback answer;
    answer.Report_uid = sent[2];
    answer.Status_uid = Shared::Asignado_Uid;
    answer.Report_resolution = "Vuelve a fallar";
    answer.Changed_By = Users::lucia.alias;
    SAT_Work::answer_closure(answer);
    DO_Service_Now_Incident incident;
    incident.incident_id = "i1";
    incident.caller_id = Users::lucia.alias;
    incident.short_description = "Sin cobertura";
    incident.urgency = "3";
    DO_Service_Now_Attachment file;
    file.attachment_id = "a1";
    file.file_name = "registro.txt";
    file.binary = QByteArray("sin red").toBase64();
    IH_Service_Now_Sender::Instance().Send_SN_Incident(incident, {file});
    DO_Service_Now_Telephone phone;
    phone.telephone_id = "t1";
    phone.user_uid = Users::lucia.alias;
    phone.phone = "600 999 000";
    IH_Service_Now_Sender::Instance().Send_SN_Telephone(phone);

    restart();
    device.set_online(true);
    // The signature on the server now differs from the one the device knows, which makes the next
    // login reset the device while all of the work above still waits.
    backend.change("users", Users::lucia.upn, {{"schema_signature", "other sites"}});
    sign_in();
    drain();

    ASSERT_EQ(Shared::User_Auth->schema_signature, "other sites") << "the device was reset";
    EXPECT_EQ(backend.row("sat_requests", "report_uid", "R1")["title"], "Fuga de aceite");
    EXPECT_EQ(backend.count(SAT_Create_Document), 1);
    EXPECT_EQ(backend.count(Create_Document_Relation), 1);
    EXPECT_EQ(backend.count(SAT_Create_Email), 0) << "the reset took the types, which the mail needs";
    // The mail of R1, kept until the types are downloaded again.
    EXPECT_EQ(unsent(), 1);
    EXPECT_THAT(std::string(backend.row("sat_requests", "report_uid", sent[0])["notes"]),
                testing::StartsWith("Sigue igual"));
    EXPECT_EQ(backend.row("sat_requests", "report_uid", sent[1])["enabled"], "0");
    EXPECT_EQ(backend.row("sat_requests", "report_uid", sent[2])["resolution"], "Vuelve a fallar");
    // The server assigns this id to the incident, and the attachment has to carry the same one. It
    // can therefore go out only after the incident has been answered.
    const std::string sys_id = backend.row("sn_incidents", "incident_id", "i1")["sys_id"];
    EXPECT_EQ(backend.row("sn_attachments", "attachment_id", "a1")["sys_id"], sys_id);
    EXPECT_EQ(backend.row("users", "AliasUsuario", Users::lucia.alias.toStdString())["TelefonoServNow"], "600 999 000");
    EXPECT_EQ(backend.count(SN_Incident), 1);
    EXPECT_EQ(IH_Service_Now_Sender::Counter_SN_Requests(), 0);

    // Brings the types back. The pass after it can then build the mail that was held, still with
    // the title written before the reset.
    Sync_Manager::Sync_Master_Data_Module(BV_Module::SAT);
    ASSERT_TRUE(eventually([] { return Sync_Manager::has_completed(BV_Module::SAT); }));
    IH_SAT_Sender::Instance().Send_All_SAT();
    drain();
    ASSERT_EQ(backend.count(SAT_Create_Email), 1);
    const auto mail = backend.requests(SAT_Create_Email).front().json();
    EXPECT_EQ(mail["report_uid"], "R1");
    EXPECT_THAT(std::string(mail["body"]), HasSubstr("Fuga de aceite"));
    EXPECT_EQ(unsent(), 0);
}

TEST_F(SAT_Upload, a_mail_owed_for_a_type_that_the_download_no_longer_brings_is_dropped) {
    device.set_online(false);
    raise("R1", "Fuga de aceite");
    SAT_Work::send_request("R1", Users::lucia.alias);
    restart();
    device.set_online(true);
    backend.change("users", Users::lucia.upn, {{"schema_signature", "other sites"}});
    // Disabled before the login, so that the download after the reset does not bring the type that
    // the owed mail refers to.
    backend.disable("sat_types", mailed_type);
    sign_in();
    drain();
    EXPECT_EQ(unsent(), 1) << "owed until the download ends";

    Sync_Manager::Sync_Master_Data_Module(BV_Module::SAT);
    ASSERT_TRUE(eventually([] { return Sync_Manager::has_completed(BV_Module::SAT); }));
    // The download is complete, so a missing type no longer means one yet to come. This pass gives
    // the mail up instead of leaving it counted as unsent for good.
    IH_SAT_Sender::Instance().Send_All_SAT();
    drain();
    EXPECT_EQ(backend.count(SAT_Create_Email), 0);
    EXPECT_EQ(unsent(), 0);
}

} // namespace
