/*
 * Tests the support request behind its form, from a new draft to the answer to a closure.
 * SAT_Form_Request works on one DO_SAT row: a draft is written at each edit, while comments and
 * documents added to a sent request wait in the object until accept. The tests read the row again,
 * or build a second form on it, to tell what was stored from what the object remembers.
 * Delivery_status carries the state: Open for a draft, Pending once sent or accepted, Close when
 * the desk has it. Going offline holds a request at Pending until drain can send it.
 */
#include "core/shared.h"
#include "core/shared_identifiers.h"
#include "core/words.h"
#include "db/db_access.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/assets/module.h"
#include "modules/support/module.h"
#include "modules/support/queries/dao_sat.h"
#include "net/endpoints.h"
#include "screens/support/form/sat_form_request.h"
#include "support/db/test_database.h"
#include "support/device/captured_errors.h"
#include "support/device/test_device.h"
#include "support/session/test_session.h"
#include "sync/download/sync_manager.h"

#include <gmock/gmock.h>

using Field = SAT_Form::Field;
using Text = SAT_Form_Request::Text;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Request_On_The_Form : testing::Test, Test_Session {
    Request_On_The_Form() : Test_Session({.modules = {install_assets, install_support}}) {
        Sync_Manager::Sync_Master_Data_Module(BV_Module::SAT);
        // An EXPECT, because a constructor cannot use the ASSERT macros, which return from the
        // function.
        EXPECT_TRUE(eventually([] { return Sync_Manager::has_completed(BV_Module::SAT); }));
        drain();
        // Drops the requests made by the download, so that backend.paths() shows what a test
        // itself caused.
        backend.clear_journal();
    }

    // Callers take element 0 directly, so their queries must return at least one row.
    static std::vector<QString> stored(const QString& query, const auto&... arguments) {
        return cells(App_Config::DB_KEL, query, arguments...);
    }
    static std::shared_ptr<DO_SAT> row(const QString& uid) { return DAO_SAT::Select_SAT_By_Report_Uid(uid); }
    /// A request of Lucía's that the desk has.
    static QString sent_request() { return stored("SELECT Report_uid FROM DO_SAT WHERE Delivery_status = 'Close'")[0]; }

    static DO_SAT_Document photo(const QString& report_uid) {
        DO_SAT_Document document;
        // Derived from the report, so calling photo again for the same request names the same
        // document; the discard test relies on it.
        document.Document_Uid = "PHOTO-" + report_uid;
        document.Report_Uid = report_uid;
        document.Name = "photo.jpg";
        document.Ext = "jpg";
        document.Mime = "image/jpeg";
        return document;
    }

    /// Everything that sending requires but the wind farm and the turbine, which it does not.
    static void fill(SAT_Form_Request& form) {
        // This call fills two required fields. With the eight values below they make the ten that
        // a new request lacks.
        form.set_structure({.machine_template = 7, .system_template = 12});
        form.answer(Field::security_issue, false);
        form.answer(Field::machine_stopped, true);
        form.set_text(Text::technician, "Lucía");
        form.set_text(Text::phone, "+34600");
        form.set_text(Text::description, "  ");
        form.set_text(Text::title, "Yaw motor trips");
        // front() needs at least one stored type.
        form.set_type(DAO_Sat_Types::Get_Types().front().Type_uid);
        form.set_priority("2");
    }
};

TEST_F(Request_On_The_Form, a_new_request_is_one_open_row_written_at_each_edit_and_left_as_a_draft_it_returns_whole) {
    const auto before = stored("SELECT COUNT(*) FROM DO_SAT")[0].toInt();
    // A null row asks for a new request, and the constructor stores it at once: the count goes up
    // before any edit.
    SAT_Form_Request form(nullptr, Users::lucia.alias);
    EXPECT_EQ(form.mode(), SAT_Form_Request::Mode::fresh);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM DO_SAT")[0].toInt(), before + 1);
    const auto made = row(form.report_uid());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Delivery_status, "Open");
    EXPECT_EQ(made->User_uid, Users::lucia.alias);
    EXPECT_TRUE(Date_Time::is_written_in(made->Date, "yyyy-MM-dd HH:mm:ss.fff")) << made->Date;
    EXPECT_EQ(form.shown_date(), Date_Time::parse_any(made->Date)->to_local().to_string(Shared::time_Format()))
        << "in the device's time and format, as the lists show it";
    EXPECT_EQ(form.missing().size(), 10U) << "a new request lacks everything that sending requires";

    fill(form);
    EXPECT_THAT(form.missing(), IsEmpty()) << "blanks fill a field; wind farm and turbine are not required";

    // Back to the list, and the draft opened again: the row holds what the form showed.
    const SAT_Form_Request again(row(form.report_uid()), Users::lucia.alias);
    // The mode follows the stored row: a draft that is opened again is open, not fresh.
    EXPECT_EQ(again.mode(), SAT_Form_Request::Mode::open);
    EXPECT_THAT(again.missing(), IsEmpty());
    EXPECT_EQ(again.structure(), (SAT_Form_Request::Structure{.machine_template = 7, .system_template = 12}));
    EXPECT_EQ(again.answer_to(Field::security_issue), false);
    EXPECT_EQ(again.answer_to(Field::machine_stopped), true);
    EXPECT_EQ(again.request().Technician, "Lucía");
    EXPECT_EQ(again.request().Phone, "+34600");
    // The description comes back with its two blanks, untrimmed.
    EXPECT_EQ(again.shown_notes(), "  ");
    EXPECT_EQ(again.request().Title, "Yaw motor trips");
    EXPECT_EQ(again.priority_text(), "2");
    EXPECT_EQ(again.request().Type_uid, form.request().Type_uid);
    EXPECT_EQ(again.shown_date(), form.shown_date());
    EXPECT_THAT(backend.paths(), IsEmpty()) << "a draft sends nothing";
}

TEST_F(Request_On_The_Form, what_is_taken_away_is_missing_again_in_the_order_marked) {
    SAT_Form_Request form(nullptr, Users::lucia.alias);
    fill(form);
    form.set_priority("");
    // The machine template is left out here, and that is what makes the technology missing again.
    form.set_structure({.deployment = 3, .machine = 9, .system_template = 12});
    form.set_text(Text::title, "");
    // The order is that of the form, not that of the changes: the priority was cleared first but
    // comes last.
    EXPECT_THAT(form.missing(), ElementsAre(Field::technology, Field::title, Field::urgency));
    EXPECT_EQ(stored("SELECT Priority_id FROM DO_SAT WHERE Report_uid = ?", form.report_uid())[0], "")
        << "no priority is stored as the choice reports it";

    // Written straight to the row, behind the form's back, so a new form has to be built to see
    // it.
    DAO_SAT::Update_SAT("Security_issue", "", form.report_uid());
    const SAT_Form_Request again(row(form.report_uid()), Users::lucia.alias);
    // An empty column means not answered, which is different from the answer no.
    EXPECT_EQ(again.answer_to(Field::security_issue), std::nullopt);
    EXPECT_THAT(again.missing(), ElementsAre(Field::technology, Field::security_issue, Field::title, Field::urgency));
}

TEST_F(Request_On_The_Form, a_confirmed_request_goes_by_its_user_and_is_pending_until_the_desk_takes_it) {
    // Offline, the request stays at Pending long enough to be checked.
    device.set_online(false);
    SAT_Form_Request form(nullptr, Users::lucia.alias);
    fill(form);
    form.send(Users::lucia.alias);
    const auto pending = row(form.report_uid());
    EXPECT_EQ(pending->Delivery_status, "Pending");
    EXPECT_EQ(pending->Changed_By, Users::lucia.alias);
    // The object must change along with the row, since the screen reads the object.
    EXPECT_EQ(form.request().Delivery_status, "Pending");

    device.set_online(true);
    // The clock is moved on so that the waiting request is due when the queue is drained.
    device.clock().advance(6s);
    drain();
    ASSERT_EQ(backend.requests(Server_Config::Create_SAT).size(), 1U);
    const auto body = backend.requests(Server_Config::Create_SAT).front().json();
    EXPECT_EQ(body["title"], "Yaw motor trips");
    // The desk has accepted it: Open, then Pending, and now Close.
    EXPECT_EQ(row(form.report_uid())->Delivery_status, "Close");
}

TEST_F(Request_On_The_Form, a_draft_thrown_away_leaves_no_row_document_link_or_content) {
    device.set_online(false);
    SAT_Form_Request form(nullptr, Users::lucia.alias);
    fill(form);
    form.add_document(photo(form.report_uid()), "cGhvdG8=");
    const QString document = photo(form.report_uid()).Document_Uid;
    // Adds up the three places a document occupies: its own row, its link to the request, and its
    // content, which is in another database. One of each gives 3, and a single leftover keeps the
    // sum from being 0.
    const auto left = [&] {
        return stored("SELECT COUNT(*) FROM DO_SAT_Document WHERE Document_Uid = ?", document)[0].toInt() +
               stored("SELECT COUNT(*) FROM DO_SAT_Document_Relation WHERE Document_Uid = ?", document)[0].toInt() +
               cells(App_Config::DB_SAT_Binary, "SELECT COUNT(*) FROM DO_SAT_Binary WHERE Document_uid = ?",
                     document)[0]
                   .toInt();
    };
    EXPECT_EQ(left(), 3) << "a draft's document is stored at once";
    // The test is still offline, so anything queued for the draft would be waiting to go out.
    form.discard();
    EXPECT_FALSE(row(form.report_uid()));
    EXPECT_EQ(left(), 0);
    // Back online with the queue drained, an empty journal shows that the discarded draft left no
    // request behind.
    device.set_online(true);
    drain();
    EXPECT_THAT(backend.paths(), IsEmpty());
}

TEST_F(Request_On_The_Form, a_sent_request_is_only_read_and_an_unreadable_date_or_unknown_status_shows_nothing) {
    const QString uid = stored("SELECT Report_uid FROM DO_SAT WHERE Delivery_status = 'Close'")[0];
    DAO_SAT::Update_SAT("Date", "not a date", uid);
    // Read after the date was spoiled, so the form gets the unreadable text.
    auto handed = row(uid);
    SAT_Form_Request form(handed, Users::lucia.alias);
    EXPECT_EQ(form.mode(), SAT_Form_Request::Mode::sent);
    EXPECT_EQ(form.shown_date(), "");
    EXPECT_FALSE(form.status_name().isEmpty());
    // The day-first form is not one the server date is read in, so it shows nothing, as an empty
    // text does.
    EXPECT_EQ(SAT_Form_Request::shown_server_date("31/12/2024"), "");
    EXPECT_EQ(SAT_Form_Request::shown_server_date(""), "");
    EXPECT_FALSE(SAT_Form_Request::shown_server_date("2024-12-31 23:00:00.000").isEmpty());
    // The row now points to a status that is not in the table; a new form is built because the
    // first one read the row before this.
    DAO_SAT::Update_SAT("Status_uid", "NOT-STORED", uid);
    EXPECT_EQ(SAT_Form_Request(row(uid), Users::lucia.alias).status_name(), "") << "a status not stored has no name";
    const QString title = handed->Title;
    // These three calls must have no effect on a sent request: no edit, no second sending and no
    // deletion. The row and the object are both checked afterwards.
    form.set_text(Text::title, "changed");
    form.send(Users::lucia.alias);
    form.discard();
    EXPECT_EQ(row(uid)->Title, title);
    EXPECT_EQ(row(uid)->Delivery_status, "Close");
    EXPECT_EQ(form.request().Title, title);

    handed.reset(); // the list's copy gone, as when another request's send fails
    EXPECT_EQ(form.report_uid(), uid) << "the form keeps its own copy";
}

TEST_F(Request_On_The_Form, an_edit_that_cannot_be_stored_is_told_and_the_form_keeps_what_the_row_holds) {
    SAT_Form_Request form(nullptr, Users::lucia.alias);
    form.set_text(Text::title, "stored");
    form.set_structure({.machine_template = 7, .system_template = 12});
    const Captured_Errors errors;
    // The trigger makes an update of DO_SAT fail inside SQLite, which stands in for a disk that
    // cannot take the write.
    database(App_Config::DB_KEL)
        .Execute("CREATE TRIGGER refuse BEFORE UPDATE ON DO_SAT BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(form.set_text(Text::title, "lost"), SQLite_Error);
    // The object takes the new value after the row has it, so a failed write leaves the two alike.
    EXPECT_EQ(form.request().Title, "stored");
    // The next trigger has the same name, so this one must be dropped first.
    database(App_Config::DB_KEL).Execute("DROP TRIGGER refuse");
    // Fails only an update that touches System_template_id, so the other levels could be written
    // before the failure if they went one by one.
    database(App_Config::DB_KEL)
        .Execute("CREATE TRIGGER refuse BEFORE UPDATE OF System_template_id ON DO_SAT BEGIN "
                 "SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(form.set_structure({.deployment = 1, .machine = 2, .machine_template = 8, .system_template = 13}),
                 SQLite_Error);
    EXPECT_EQ(form.structure(), (SAT_Form_Request::Structure{.machine_template = 7, .system_template = 12}));
    // RAISE(ABORT) undoes its own statement and leaves a surrounding transaction open. Finding 7
    // and not 8 here shows that the whole change was undone.
    EXPECT_EQ(row(form.report_uid())->Machine_template_id, 7) << "the levels change together or not at all";
    database(App_Config::DB_KEL).Execute("DROP TRIGGER refuse");
    database(App_Config::DB_KEL)
        .Execute("CREATE TRIGGER refuse BEFORE UPDATE ON DO_SAT BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(form.send(Users::lucia.alias), SQLite_Error);
    // The mark comes before the sending, so when the mark fails the request is still a draft and
    // can be sent again.
    EXPECT_EQ(row(form.report_uid())->Delivery_status, "Open") << "nothing is sent that could not be marked";
}

TEST_F(Request_On_The_Form, comments_on_a_sent_request_go_together_newest_first_and_only_when_accepted) {
    const QString uid = sent_request();
    const QString notes = row(uid)->Notes;
    // Offline, the comments stay in Notes_new, where they can be read before the desk takes them.
    device.set_online(false);
    {
        // The block ends without accept, which is how leaving with back looks to the object.
        SAT_Form_Request visit(row(uid), Users::lucia.alias);
        visit.add_comment("abandoned", Users::lucia.alias);
        EXPECT_TRUE(visit.shown_notes().contains("abandoned"));
    }
    EXPECT_EQ(row(uid)->Notes_new, "") << "a comment left with back is lost";

    SAT_Form_Request form(row(uid), Users::lucia.alias);
    form.add_comment("first", Users::lucia.alias);
    form.add_comment("second", Users::lucia.alias);
    EXPECT_EQ(row(uid)->Notes_new, "") << "nothing is stored before accept";
    // The desk changes the request meanwhile: accepting keeps what it brought.
    DAO_SAT::Update_SAT("Resolution", "from the desk", uid);
    // The form was built before the desk's resolution arrived. Accepting must write just the
    // columns it changes; writing its whole copy back would wipe that resolution.
    form.accept(Users::lucia.alias);
    const auto commented = row(uid);
    EXPECT_EQ(commented->Resolution, "from the desk");
    // New comments go to Notes_new, and the notes the desk already has are left as they were.
    EXPECT_EQ(commented->Notes, notes);
    EXPECT_EQ(commented->Update_sat_pending, 1);
    EXPECT_EQ(commented->Delivery_status, "Pending");
    EXPECT_EQ(commented->Changed_By, Users::lucia.alias);
    // One line per comment, the newest first, each with a bracketed heading that ends in the
    // user's alias and then the text.
    const QStringList lines = commented->Notes_new.split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith('[') && lines[0].endsWith(" - " + Users::lucia.alias + "]second")) << lines[0];
    EXPECT_TRUE(lines[1].endsWith("]first")) << lines[1];

    // Another visit before the desk has taken them: a third comment goes with the two.
    SAT_Form_Request later(row(uid), Users::lucia.alias);
    // The form starts from the stored comments that still wait, so it shows them at the top before
    // anything is added.
    EXPECT_TRUE(later.shown_notes().startsWith(commented->Notes_new));
    later.add_comment("third", Users::lucia.alias);
    later.accept(Users::lucia.alias);
    EXPECT_EQ(row(uid)->Notes_new.split('\n').size(), 3);
    // The third comment is put in front and the two earlier ones follow unchanged. Replacing
    // Notes_new would have lost comments that were never sent.
    EXPECT_TRUE(row(uid)->Notes_new.endsWith(commented->Notes_new));
}

TEST_F(Request_On_The_Form, a_document_added_to_a_sent_request_waits_in_the_form_until_accepted) {
    const QString uid = sent_request();
    const auto stored_documents = [&] {
        return stored("SELECT COUNT(*) FROM DO_SAT_Document WHERE Report_Uid = ?", uid)[0].toInt();
    };
    // The request may already have documents from the desk, so the checks count from here.
    const int before = stored_documents();
    {
        SAT_Form_Request visit(row(uid), Users::lucia.alias);
        visit.add_document(photo(uid), "cGhvdG8=");
        EXPECT_EQ(visit.held_documents().size(), 1U);
        // The form is still open at this point. Moving the clock and draining gives a resend the
        // chance to pick the document up, and it must find nothing.
        device.clock().advance(61s);
        drain();
        EXPECT_EQ(stored_documents(), before) << "left with back, it is dropped";
    }
    EXPECT_THAT(backend.paths(), IsEmpty()) << "the resend has nothing of it";

    SAT_Form_Request form(row(uid), Users::lucia.alias);
    form.add_document(photo(uid), "cGhvdG8=");
    form.accept(Users::lucia.alias);
    // Accept has stored the document and queued it; the clock moves on so that it is due.
    device.clock().advance(6s);
    drain();
    EXPECT_THAT(form.held_documents(), IsEmpty());
    EXPECT_EQ(stored_documents(), before + 1);
    // The document and its link to the request are two requests, one of each.
    EXPECT_EQ(backend.requests(Server_Config::SAT_Create_Document).size(), 1U);
    EXPECT_EQ(backend.requests(Server_Config::Create_Document_Relation).size(), 1U);
    EXPECT_THAT(backend.requests(Server_Config::Modfy_SAT_Comments), IsEmpty()) << "no comment, none sent";
}

TEST_F(Request_On_The_Form, a_sent_request_offers_by_its_status) {
    const QString uid = sent_request();
    using Offers = SAT_Form_Request::Offers;
    // An assigned request takes comments and documents. One whose closure is asked for takes an
    // answer instead, though accept is still offered. A closed, deleted or cancelled one offers
    // nothing.
    const std::pair<QString, Offers> cases[] = {
        {Shared::Asignado_Uid, {.additions = true, .accept = true}},
        {Shared::Solicitud_de_Cierre_Uid, {.accept = true, .closure = true}},
        {Shared::Cerrada_Uid, {}},
        {Shared::Borrado_Uid, {}},
        {Shared::Cancelado_Uid, {}},
    };
    for (const auto& [status, expected] : cases) {
        DAO_SAT::Update_SAT("Status_uid", status, uid);
        // The status is read when the form is built, so each case builds a new one on the changed
        // row.
        const auto offers = SAT_Form_Request(row(uid), Users::lucia.alias).offers();
        EXPECT_EQ(offers.additions, expected.additions) << status;
        EXPECT_EQ(offers.accept, expected.accept) << status;
        EXPECT_EQ(offers.closure, expected.closure) << status;
    }
}

TEST_F(Request_On_The_Form,
       a_closure_is_confirmed_with_stars_or_turned_down_with_a_reason_and_a_second_answer_replaces) {
    const QString uid = sent_request();
    // The row is put into the state where the desk asks for closure before the form is built on
    // it.
    DAO_SAT::Update_SAT("Status_uid", Shared::Solicitud_de_Cierre_Uid, uid);
    DAO_SAT::Update_SAT("Resolution", "Replaced the encoder", uid);
    device.set_online(false);
    SAT_Form_Request form(row(uid), Users::lucia.alias);
    // No stars and an empty reason are turned down with false, and the object stays usable for the
    // answers below.
    EXPECT_FALSE(form.confirm_closure(0, "no stars", Users::lucia.alias));
    EXPECT_FALSE(form.reject_closure("", Users::lucia.alias));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM DO_SAT_Feedback")[0], "0") << "a refused answer stores nothing";

    EXPECT_TRUE(form.reject_closure(" ", Users::lucia.alias)) << "a reason of blanks is one";
    // The second answer is given while the first still waits offline, so it has to take its place
    // in the table.
    EXPECT_TRUE(form.confirm_closure(4, "", Users::lucia.alias));
    // A single row is left, with 4 stars. Its resolution is the desk's text alone, so the reason
    // of the rejection before it has not been carried over.
    EXPECT_EQ(stored("SELECT Rating || '|' || Status_uid || '|' || Report_resolution FROM DO_SAT_Feedback"),
              std::vector<QString>{"4|" + Shared::Cerrada_Uid + "|Replaced the encoder"});
    EXPECT_EQ(row(uid)->Status_uid, Shared::Cerrada_Uid) << "the request shows her last answer";
    EXPECT_EQ(row(uid)->Resolution, "Replaced the encoder") << "the resolution stays the desk's";

    device.set_online(true);
    device.clock().advance(6s);
    drain();
    // One request for two answers: the rejection that was replaced is not sent.
    ASSERT_EQ(backend.requests(Server_Config::Update_SAT).size(), 1U);
    const auto body = backend.requests(Server_Config::Update_SAT).front().json();
    EXPECT_EQ(body["rating"], "4");
}

TEST_F(Request_On_The_Form, a_rejection_puts_its_reason_before_the_resolution) {
    const QString uid = sent_request();
    DAO_SAT::Update_SAT("Status_uid", Shared::Solicitud_de_Cierre_Uid, uid);
    DAO_SAT::Update_SAT("Resolution", "Replaced the encoder", uid);
    device.set_online(false);
    EXPECT_TRUE(SAT_Form_Request(row(uid), Users::lucia.alias).reject_closure("still trips", Users::lucia.alias));
    // In SQLite, joining NULL to a text gives NULL, so IFNULL keeps a missing rating from blanking
    // the whole answer.
    const auto answer =
        stored("SELECT Status_uid || '|' || Report_resolution || '|' || IFNULL(Rating, '') FROM DO_SAT_Feedback");
    ASSERT_EQ(answer.size(), 1U);
    const QStringList parts = answer[0].split('|');
    // split keeps empty parts, so a missing rating still gives a third, empty one.
    ASSERT_EQ(parts.size(), 3);
    // Turning a closure down puts the request back to assigned, while confirming it closes the
    // request.
    EXPECT_EQ(parts[0], Shared::Asignado_Uid);
    EXPECT_TRUE(parts[1].startsWith('[')) << parts[1];
    // The reason goes first under a heading with its user, and the desk's resolution follows on a
    // new line, so neither is lost.
    EXPECT_TRUE(parts[1].endsWith(" - usuario - " + Users::lucia.alias + "] still trips \nReplaced the encoder"))
        << parts[1];
    EXPECT_EQ(parts[2], "") << "a rejection gives no stars";
}

TEST_F(Request_On_The_Form, a_desk_document_without_content_offers_its_download_again_after_a_failed_one) {
    // Needs a document that came with the download in the constructor; the request is then found
    // through that document.
    const QString document = stored("SELECT Document_Uid FROM DO_SAT_Document LIMIT 1")[0];
    const QString uid = stored("SELECT Report_Uid FROM DO_SAT_Document WHERE Document_Uid = ?", document)[0];
    QObject owner;
    SAT_Form_Request form(row(uid), Users::lucia.alias);
    EXPECT_FALSE(form.has_content(document)) << "no content row: the download is offered";
    std::vector<bool> outcomes;
    // One attempt from start to end. It must be under way as soon as download returns, and over
    // whether or not the content arrived.
    const auto download = [&] {
        form.download(&owner, document, [&](bool stored) { outcomes.push_back(stored); });
        EXPECT_TRUE(form.downloading());
        EXPECT_TRUE(eventually([&] { return !form.downloading(); })) << "the spinner stops on either path";
    };

    // The backend answers with the document but a null content. Such an answer must count as a
    // failure: the callback gets false and no content is stored.
    backend.set_fault(Server_Config::Get_Document,
                      Fault::answer(R"({"document_uid":")" + document + R"(","binary":null})"));
    download();
    EXPECT_FALSE(form.has_content(document));
    // The same form tries again without being rebuilt, so the failure must not leave it stuck as
    // downloading.
    download();
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_TRUE(form.has_content(document));
}

TEST(SAT_Send_Question, names_the_farm_and_the_turbine_that_are_chosen_and_reads_whole_without_them) {
    Test_Device device;
    // Each language needs four whole sentences, for the farm and the turbine being there or not,
    // since a missing name takes its joining words with it. In the last case the names look like
    // Qt place markers: filling the sentence with chained arg calls could replace the %2 inside
    // the farm's name, so the names must go in without being read again.
    const struct {
        const char* language;
        QString farm, turbine;
        QString asked;
    } cases[] = {
        {"es_ES", "Alto del Viento", "AV-03",
         "Se enviará la solicitud de asistencia técnica de la máquina AV-03 del parque Alto del Viento."},
        {"es_ES", "Alto del Viento", "", "Se enviará la solicitud de asistencia técnica del parque Alto del Viento."},
        {"es_ES", "", "AV-03", "Se enviará la solicitud de asistencia técnica de la máquina AV-03."},
        {"es_ES", "", "", "Se enviará la solicitud de asistencia técnica."},
        {"en_US", "Alto del Viento", "AV-03",
         "The technical assistance request will be sent for the turbine AV-03 of the wind farm Alto del Viento."},
        {"en_US", "Alto del Viento", "",
         "The technical assistance request will be sent for the wind farm Alto del Viento."},
        {"en_US", "", "AV-03", "The technical assistance request will be sent for the turbine AV-03."},
        {"en_US", "", "", "The technical assistance request will be sent."},
        // A name is shown as it is, whatever it holds.
        {"es_ES", "Parque %2", "%1",
         "Se enviará la solicitud de asistencia técnica de la máquina %1 del parque Parque %2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language + (" " + c.farm + " / " + c.turbine).toStdString());
        LocalizationManager::SetLang(c.language);
        EXPECT_EQ(SAT_Form_Request::send_question(c.farm, c.turbine), c.asked);
    }
    // The language is static, so it is set back to Spanish after the cases, the last of which may
    // change in order.
    LocalizationManager::SetLang("es_ES");
}

} // namespace
