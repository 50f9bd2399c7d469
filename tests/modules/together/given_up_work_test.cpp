/*
 * Takes one user's unsent work through a change of user and checks that nothing of it stays on the
 * device or goes out in the next session. A table pairs each kind of work with a function that
 * leaves it and the server faults that hold it back. The same functions serve three suites: one
 * gives the work up, one sends it first, and one counts it while offline. Leftovers are sought in
 * the raw files as well as in the tables.
 */
#include "core/app_config.h"
#include "core/language_file.h"
#include "core/shared.h"
#include "db/dao.h"
#include "modules/assets/module.h"
#include "modules/checklists/module.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/rows/colours.h"
#include "modules/checklists/upload/checklist_work.h"
#include "modules/documents/module.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/ppe_rows.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/pending_jobs/links/ih_pj_sender.h"
#include "modules/pending_jobs/module.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "modules/support/module.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/queries/dao_sat_document.h"
#include "modules/support/rules/sat_documents.h"
#include "modules/support/upload/ih_service_now_sender.h"
#include "modules/support/upload/sat_work.h"
#include "net/endpoints.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "net/user_change/ih_user_change.h"
#include "platform/device.h"
#include "support/db/test_database.h"
#include "support/device/event_loop.h"
#include "support/operations/lock_out_report.h"
#include "support/session/test_session.h"
#include "sync/module.h"
#include "sync/unsent/unsent_counts.h"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace Server_Config;
using namespace std::chrono_literals;
using testing::IsEmpty;

namespace {

/// What she leaves unsent: the traces of it that no send may carry once she has given it up, and the files of hers
/// that it wrote beside the databases.
struct Her_Work {
    // Matched as UTF-8 against the bodies of the requests, so each one has to be text in the form
    // in which it would travel, such as Base64 for a photo.
    QStringList traces;
    QStringList files = {};
};

/// A way in which her work cannot go: what the server does at each path, and the work that then stays unsent.
struct Unsendable {
    const char* name;
    // Set by the test after the work has been left. The list can be empty for work that is left
    // with the device offline.
    std::vector<std::pair<const char*, Fault>> faults;
    Her_Work (*leave)(Test_Backend& backend);
};

/// Large enough to fill pages of its own, as a photo does; a signature fills a page or two.
const QByteArray her_photo = noise_in_base64(300 * 1024, 7);
// Held as raw bytes, unlike the photo, which is Base64 text already. Searches in tables, files and
// requests therefore have to encode it again with toBase64.
const QByteArray her_signature = QByteArray::fromBase64(noise_in_base64(6 * 1024, 11));

QString her_report(Test_Backend& backend) {
    return Operation_Work::create(Lock_Out::of_hers(backend));
}

Her_Work step_photo(Test_Backend& backend) {
    const QString report = her_report(backend);
    // Ordered by group and then by row within the group, so the first result is the first step of
    // the report in each run.
    const auto steps = operations_db().Query<QString>(
        "SELECT r.report_row_uid FROM DO_OC_Report_Row r JOIN DO_OC_Report_Group g USING (report_group_uid) "
        "WHERE g.report_header_uid = ? ORDER BY g.report_group_order, r.report_row_order",
        report);
    Operation_Work::store_step(steps.at(0), {.done = true, .comment = "Falta la llave", .image = her_photo});
    return {{QString::fromLatin1(her_photo)}};
}

Her_Work equipment_photo(Test_Backend& backend) {
    const QString report = her_report(backend);
    Operation_Work::PPE_Check check{.photo = her_photo, .detector_results = {"helmet 0.97", "harness 0.91"}};
    // Checks all the items of the table. The cast assigns the stored part of each row to its base
    // and leaves the other members of the listed item as they were, after which the detection
    // status is set by hand.
    for (const DO_OC_Epi& item : operations_db().Table<DO_OC_Epi>().ToList()) {
        VDO_OC_Epi listed;
        static_cast<DO_OC_Epi&>(listed) = item;
        listed.detection_Status = 1;
        check.items.push_back(listed);
    }
    Operation_Work::record_ppe_check(report, check);
    QStringList results;
    // The names of the result files are chosen by the code under test, so they are read back from
    // the mails. Rows without a name are skipped, as they have no file to look for.
    for (const QString& name : operations_db().Query<QString>("SELECT FileName FROM DO_DS_Send_Email"))
        if (!name.isEmpty())
            results << device().folders().in_data(name);
    // With an empty list the later checks that the files are gone would pass without checking
    // anything.
    EXPECT_THAT(results, testing::Not(IsEmpty()));
    return {{QString::fromLatin1(her_photo), "harness 0.91"}, results};
}

Her_Work request_photo(Test_Backend&) {
    const QString uid = "R-LFERRER-1";
    // Inserts the row first, because the updates that follow fill it column by column and find it
    // by its uid. The document is added next, and send_request comes last, when the request is
    // complete.
    DAO_SAT::Insert_New_SAT(uid);
    DAO_SAT::Update_SAT("User_uid", Users::lucia.alias, uid);
    DAO_SAT::Update_SAT("Date", "2024-05-23 08:15:00.000", uid);
    DAO_SAT::Update_SAT("Title", "Ruido en el multiplicador", uid);
    DAO_SAT::Update_SAT("Notes", "Ruido al girar", uid);
    DAO_SAT::Update_SAT("Type_uid", "5A1C0D2E-0002-4B7A-9C11-5A7E00000002", uid);
    DAO_SAT::Update_SAT("Security_issue", "0", uid);
    DAO_SAT::Update_SAT("Priority_id", 2, uid);
    DO_SAT_Document document;
    document.Document_Uid = uid + "-foto.jpg";
    document.Report_Uid = uid;
    document.Name = "foto.jpg";
    document.Ext = "jpg";
    document.Mime = "image/jpeg";
    document.MD5 = SAT_Documents::md5_of(her_photo);
    document.Binary = her_photo;
    DAO_SAT_Document::add_document(document, her_photo);
    SAT_Work::send_request(uid, Users::lucia.alias);
    // The uid is a trace as well, so that the request may not go in the next session even without
    // its photo.
    return {{QString::fromLatin1(her_photo), uid}};
}

Her_Work checklist_photo_and_signature(Test_Backend&) {
    const QString checklist = "CL-4103";
    DO_CLD_Answer_Row row = DAO_CLD_Answer_Row::Select_Row_By_Uid(checklist + "-1.1").value();
    row.Answer_value_1 = "OK";
    row.Answer_category_1 = Colour::green;
    Checklist_Work::store_answer(row);
    // The photo and its content go through two shared lists, which store_edited_photos reads
    // without arguments. The references point into those lists, so filling them in fills the
    // entries; both have to be complete before the call. Binary_uid repeats the photo's uid, which
    // is what ties the content to it.
    DO_CLD_Answer_Row_Photo& photo = Shared::lst_CLD_Photos.emplace_back();
    photo.Answer_row_photo_uid = "CLD-PHOTO-LFERRER";
    photo.Answer_row_uid = row.Answer_row_uid;
    photo.Enabled = "1";
    photo.User_Uid = Users::lucia.alias;
    DO_Binary& content = Shared::lst_CLD_Documents_Binary.emplace_back();
    content.Binary_uid = photo.Answer_row_photo_uid;
    content.Binary = her_photo;
    Checklist_Work::store_edited_photos();
    auto header = DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(checklist).value();
    // Signs with the raw bytes, while the trace below is their Base64 form, the one sought in
    // tables and requests.
    Checklist_Work::sign(header, her_signature, "Lucía Ferrer");
    return {{QString::fromLatin1(her_photo), QString::fromLatin1(her_signature.toBase64())}};
}

Her_Work job_and_its_photo(Test_Backend& backend) {
    const QString turbine = backend.row("machines", "machine_id", 7)["machine_code"].get<QString>();
    DO_Pending job;
    job.Description = "Fuga de aceite vista por Lucía";
    // Splits the machine's code at its first dot: a code such as ABC.DEF.01 would give the site
    // ABC and the location DEF.01.
    job.Siteid = turbine.section('.', 0, 0);
    job.Location = turbine.section('.', 1);
    const Pending_Write_Data write = Maximo_Write_Requests_Manager::Create_Pending_Request("JOB-LFERRER", job, {});
    DO_Attach_Document_Content photo;
    photo.Ownertable = "SR";
    photo.Ownerid = "JOB-LFERRER";
    photo.Document = "fuga.jpg";
    photo.Documentdata = her_photo;
    // Passing the creation's Request_ID ties the photo to it, so a creation that fails holds the
    // photo back too. The owner is the same provisional id under which the job was created.
    Maximo_Write_Requests_Manager::Create_Attach_Request(photo, write.Request_ID);
    return {{QString::fromLatin1(her_photo), job.Description}};
}

/// A photo that she attaches to a job downloaded from Maximo, which no write of hers holds back.
Her_Work photo_of_a_downloaded_job(Test_Backend&) {
    const DO_Pending job = DAO_Pending::Get_Pending_By_Ticketid("1007").value();
    DO_Attach_Document_Content photo;
    photo.Ownertable = "SR";
    photo.Ownerid = job.Ticketuid;
    photo.Document = "racor.jpg";
    photo.Documentdata = her_photo;
    Maximo_Write_Requests_Manager::Create_Attach_Request(photo, {});
    return {{QString::fromLatin1(her_photo)}};
}

/// Her links of jobs to a checklist's answer and to an operation's step, and a removal of one of each.
Her_Work links_to_jobs(Test_Backend&) {
    // Leaves four rows: CLD-LINK, CLD-UNLINK, OC-LINK and OC-UNLINK. The link goes through the
    // sender; the removal reuses the same object with another uid and the flags turned round, and
    // is inserted straight into the table.
    for (const QString origin : {"CLD", "OC"}) {
        DO_Row_Pending_Job link;
        link.row_pending_jobs_uid = origin + "-LINK";
        link.ticket_Uid = "1007";
        link.row_Uid = origin + "-ROW";
        link.relation_Origin = origin;
        link.pending = true;
        IH_PJ_Sender::Create_Row_Pending_Job(link);
        link.row_pending_jobs_uid = origin + "-UNLINK";
        link.pending = false;
        link.pending_Cancel = true;
        links_db().Insert(link);
    }
    return {{"1007"}};
}

/// A checklist that she closes.
Her_Work closed_checklist(Test_Backend&) {
    auto header = DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid("CL-4103").value();
    Checklist_Work::close(header);
    return {{"CL-4103"}};
}

/// An incident for the service desk with its attachment, and her telephone.
Her_Work incident(Test_Backend&) {
    DO_Service_Now_Incident incident;
    incident.incident_id = "INC-LFERRER";
    incident.caller_id = Users::lucia.alias;
    incident.short_description = "La tableta no sincroniza";
    DO_Service_Now_Attachment attachment;
    attachment.attachment_id = "INC-LFERRER-1";
    attachment.file_name = "captura.png";
    attachment.binary = her_photo;
    // The incident and its attachment go in a single call, while the telephone is sent apart and
    // depends on neither.
    IH_Service_Now_Sender::Instance().Send_SN_Incident(incident, {attachment});
    DO_Service_Now_Telephone phone;
    phone.telephone_id = "TEL-LFERRER";
    phone.phone = "600 111 111";
    phone.user_uid = Users::lucia.alias;
    IH_Service_Now_Sender::Instance().Send_SN_Telephone(phone);
    return {{QString::fromLatin1(her_photo)}};
}

/// A comment and a rating on one of her requests, and the removal of another.
Her_Work comment_rating_and_removal(Test_Backend&) {
    const auto uids = database(App_Config::DB_KEL).Query<QString>("SELECT Report_uid FROM DO_SAT ORDER BY rowid");
    if (uids.size() < 2) {
        // ASSERT macros need a function that returns void, so the failure is recorded here and the
        // early return keeps uids[1] from being read past the end.
        ADD_FAILURE() << "the fleet gives her fewer than two requests";
        return {};
    }
    SAT_Work::add_comment(uids[0], "Sigue sonando", Users::lucia.alias);
    DO_SAT_Feedback rating{};
    rating.Report_uid = uids[0];
    rating.Status_uid = Shared::Cerrada_Uid;
    rating.Rating = "4";
    rating.Changed_By = Users::lucia.alias;
    SAT_Work::answer_closure(rating);
    // Removes a different request from the one commented on and rated, so the removal has no
    // bearing on the other two pieces of work.
    SAT_Work::remove_sent(uids[1]);
    return {{"Sigue sonando"}};
}

// The names become parts of test names, so they have to be unique and made of letters, digits and
// underscores. Waiting_Kinds takes the entries by index, 0 to 4: inserting one in the middle
// shifts its choice, and one added at the end has to be listed there as well.
const Unsendable unsendable[] = {
    {"a_step_photo", {{OC_Create_Binary_Raw, Fault::fail().always()}}, step_photo},
    {"an_equipment_photo_and_its_results",
     {{OC_Create_Binary_Raw, Fault::fail().always()}, {send_Ds_Email, Fault::fail().always()}},
     equipment_photo},
    {"a_request_photo", {{Create_SAT, Fault::fail().always()}}, request_photo},
    // Her files wait behind her answers.
    {"a_checklist_photo_and_signature",
     {{Send_Checklist_Rows, Fault::fail().always()}, {Send_Checklist_Row, Fault::fail().always()}},
     checklist_photo_and_signature},
    // Held back between attempts, out of the queue.
    {"a_job_and_its_photo", {{PENDING_JOBS_CREATE, Fault::fail().always()}}, job_and_its_photo},
};

/// Lucía, signed in with everything downloaded, leaves work that cannot go; Marcos takes the device over.
struct Given_Up_Work : testing::TestWithParam<Unsendable>, Test_Session {
    // Downloads everything before any work is left, since the functions that leave it look for
    // rows already on the device. The journal is cleared at the end, so that the requests of the
    // download are not taken for hers.
    Given_Up_Work()
        : Test_Session({.modules = {install_sync, install_assets, install_documents, install_pending_jobs,
                                    install_checklists, install_operations, install_support}}) {
        download_all();
        drain();
        backend.clear_journal();
    }

    // Looks at requests already sent and awaiting their answer; those that still wait their turn
    // do not count. An empty queue gives true.
    static bool nothing_in_flight() {
        return std::ranges::none_of(Request_Manager::Instance().Requests_Dict(), [](const Request_Ptr& request) {
            return request->Status == Request_Status::Sended;
        });
    }

    /// What the files of the device hold of her photo and her signature, where the next user's session writes.
    static QStringList hers_in_files() {
        // Takes the folder of one database as the place to search, and looks there for pieces of
        // the Base64 form of both contents, so a fragment left in a freed page is found even when
        // no row holds it.
        const QString folder = QFileInfo(DB_Access::Get_DB_Path(App_Config::DB_KEL)).path();
        QStringList left;
        for (const QString& piece : pieces_left(her_photo, folder))
            left << "her photo: " + piece;
        for (const QString& piece : pieces_left(her_signature.toBase64(), folder))
            left << "her signature: " + piece;
        return left;
    }

    /// Every line of the outbox, of the header's warning and of the change of user's count.
    static int unsent() {
        using enum Shared::modules;
        // The same piece of work can be counted by several of these sources, and the flag adds 1
        // of its own. The total is therefore no number of items: what it tells is whether it is
        // zero, when no source sees anything waiting.
        int total = IH_User_Change::Get_All_Request_Num_By_Module() + int(Is_Pending_Anything());
        for (const Shared::modules module : {CLD, OC, QOD, SAT, SN, REP})
            total += Data_Tools::Get_Counter_By_Module(module);
        for (const Unsent_Topic topic :
             {Unsent_Topic::requests, Unsent_Topic::request_feedback, Unsent_Topic::checklists,
              Unsent_Topic::pending_jobs, Unsent_Topic::operations, Unsent_Topic::incidents})
            total += count_unsent(topic);
        return total;
    }
};

TEST_P(Given_Up_Work, leaves_none_of_her_files_and_nothing_of_hers_goes_in_the_next_session) {
    // Work first, faults afterwards. The checks in between prove that there are files, unsent work
    // and pieces to be found; without them the checks for absence at the end could pass on a
    // device that never held anything.
    const Her_Work work = GetParam().leave(backend);
    for (const QString& file : work.files)
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    ASSERT_GT(unsent(), 0);
    ASSERT_THAT(hers_in_files(), testing::Not(IsEmpty()));
    for (const auto& [path, fault] : GetParam().faults)
        backend.set_fault(path, fault);
    bool stuck = false;
    QObject::connect(&IH_User_Change::Instance(), &IH_User_Change::stuck, [&] { stuck = true; });
    begin_login(Users::marcos);
    // The writes to Maximo wait up to minutes between their attempts.
    for (int turn = 0; turn < 30 && !stuck; ++turn) {
        // Moves the clock one minute per turn, for 30 turns at most, and each time waits first
        // until no request is in flight, so that time does not jump while an answer is on its way.
        // The loop ends early when the change of user reports itself stuck.
        ASSERT_TRUE(eventually([&] { return stuck || nothing_in_flight(); }));
        device.clock().advance(1min);
    }
    ASSERT_TRUE(eventually([&] { return stuck; }));
    // What is on its way by then goes in her session.
    (void)eventually(nothing_in_flight, 2s);

    // From here the journal holds what goes after she gives the work up, and the server accepts
    // everything again. If some of her work were still queued, it would arrive and be seen below.
    backend.clear_journal();
    backend.clear_faults();
    IH_User_Change::Instance().give_up();
    backend.release();
    ASSERT_TRUE(await_login().next);
    drain();
    EXPECT_EQ(unsent(), 0) << "at his arrival";
    // His day: what a connection that comes back sends, and the retries after it.
    Data_Tools::Resend_Pending();
    Unsent::send_all(Shared::modules::QOD, Send_Occasion::resend);
    // Ten minutes of the device's clock, with a drain after each, give a delayed retry the chance
    // to show itself.
    for (int minute = 0; minute < 10; ++minute) {
        device.clock().advance(1min);
        drain();
    }

    EXPECT_EQ(unsent(), 0) << "after his sends";
    for (const QString& file : work.files)
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    // Compares whole cells in the three databases of binaries. Partial remains are left to the
    // search in the files at the end.
    for (const auto& [db, query] : {std::pair{App_Config::DB_Instruction_Binary, "SELECT Binary FROM DO_Binary"},
                                    {App_Config::DB_Checklist_Binary, "SELECT Binary FROM DO_Binary"},
                                    {App_Config::DB_SAT_Binary, "SELECT Binary FROM DO_SAT_Binary"}})
        for (const QByteArray& content : {her_photo, her_signature.toBase64()})
            EXPECT_THAT(cells(db, query), testing::Not(testing::Contains(QString::fromLatin1(content))))
                << db.toStdString();
    // Leaves out the notice of the change of user, which is the request that reports the work
    // given up and may name it. Any other request that carries one of the traces fails the test.
    for (const Received_Request& request : backend.requests()) {
        if (request.path == User_Change_Notification)
            continue;
        for (const QString& trace : work.traces)
            EXPECT_FALSE(request.body.contains(trace.toUtf8()))
                << request.path.toStdString() << " carries " << trace.toStdString();
    }
    // Exactly one: the resends and the ten minutes above must not repeat the notice.
    EXPECT_EQ(backend.count(User_Change_Notification), 1);
    // Not even in the pages that the rows left, nor in the logs.
    EXPECT_THAT(hers_in_files(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Given_Up_Work, testing::ValuesIn(unsendable),
                         [](const auto& info) { return std::string(info.param.name); });

/// The same work, which goes before Marcos takes the device over.
using Sent_Work = Given_Up_Work;

TEST_P(Sent_Work, leaves_no_piece_of_her_photos_in_any_file_after_the_change_of_user) {
    GetParam().leave(backend);
    // Tries for up to ten minutes of the device's clock and stops as soon as nothing is unsent.
    // The faults of the table are not set here, so the work can go.
    for (int minute = 0; minute < 10 && unsent() > 0; ++minute) {
        Data_Tools::Resend_Pending();
        drain();
        device.clock().advance(1min);
    }
    ASSERT_EQ(unsent(), 0) << backend.refusals().join('\n').toStdString();
    // Proves that the photo reached the server and did not merely disappear from the counts.
    ASSERT_TRUE(std::ranges::any_of(backend.requests(),
                                    [](const Received_Request& request) { return request.body.contains(her_photo); }));
    // Pieces are still in the files after the upload, so it is the change of user that has to
    // remove them.
    ASSERT_THAT(hers_in_files(), testing::Not(IsEmpty()));

    ASSERT_TRUE(log_in(Users::marcos).next);
    EXPECT_THAT(hers_in_files(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Sent_Work, testing::ValuesIn(unsendable),
                         [](const auto& info) { return std::string(info.param.name); });

/// Her work, left without a signal: each kind of it that waits is a line of the outbox, whose lines are what the
/// header's mark and the home screen's badge count. Only what is made again from her work, as a checklist's colour
/// counts, is left out, and only by saying so.
struct Waiting_Kinds : Given_Up_Work {};

TEST_P(Waiting_Kinds, each_is_a_line_of_the_outbox_and_counted_with_the_rest) {
    // Without a connection nothing can leave, so this suite needs no faults and does not read
    // those of its entries.
    device.set_online(false);
    GetParam().leave(backend);

    int waiting = 0;
    QStringList kinds;
    for (const Unsent_Work& work : Modules::all<Unsent_Work>()) {
        const std::vector<Outbox_Line> lines = outbox_lines(work.module);
        for (const Unsent_Kind& kind : work.kinds) {
            const int count = kind.count();
            if (count == 0)
                continue;
            // A kind without a line in the outbox is accepted under this one name. Any other
            // unlisted kind with something waiting fails here, and neither is added to the total.
            if (!kind.label.listed()) {
                EXPECT_EQ(kind.name, "DO_CLD_Answer_Counters") << "left out as made again from her work";
                continue;
            }
            waiting += count;
            kinds << kind.name;
            const auto line = std::ranges::find(lines, kind.name, &Outbox_Line::kind);
            ASSERT_NE(line, lines.end()) << kind.name.toStdString() << " waits, and the outbox leaves it out";
            // A line may show more than this kind's own count, but never less. The exact
            // comparison is made on the total, after the loop.
            EXPECT_GE(line->count, count) << kind.name.toStdString();
            for (const char* language : {"es_ES", "en_US"})
                EXPECT_FALSE(Language_File::packaged().words_of(language)->value(line->label).isEmpty())
                    << kind.name.toStdString() << " has no word in " << language;
        }
    }
    ASSERT_GT(waiting, 0);
    EXPECT_EQ(count_waiting_work(), waiting) << kinds.join(", ").toStdString();
    EXPECT_TRUE(Is_Pending_Anything());
}

// The first five are those of the other suites. The rest are added here with no faults, as they
// are left while offline and never go through a change of user.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Waiting_Kinds,
    testing::Values(unsendable[0], unsendable[1], unsendable[2], unsendable[3], unsendable[4],
                    Unsendable{"a_photo_of_a_downloaded_job", {}, photo_of_a_downloaded_job},
                    Unsendable{"links_to_jobs_and_their_removals", {}, links_to_jobs},
                    Unsendable{"a_closed_checklist", {}, closed_checklist},
                    Unsendable{"an_incident_with_its_attachment_and_her_telephone", {}, incident},
                    Unsendable{"a_comment_a_rating_and_a_removal_of_her_requests", {}, comment_rating_and_removal}),
    [](const auto& info) { return std::string(info.param.name); });

/// What Maximo refused of hers, and she has neither corrected nor given up, no pass can send: the change of user asks
/// rather than letting the reset take it unnamed, and the notice names each write that she then gives up.
struct Refused_Work : Given_Up_Work {};

// Runs once, without a parameter, although the fixture accepts one; GetParam must not be called in
// it.
TEST_F(Refused_Work, is_given_up_only_when_she_says_so_and_the_notice_names_each_write) {
    const QString refused = "BMXAA4129E - El trabajo ha cambiado en Maximo desde que se descargó";
    const QString turbine = backend.row("machines", "machine_id", 7)["machine_code"].get<QString>();
    DO_Pending created;
    created.Description = "Fuga de aceite vista por Lucía";
    created.Siteid = turbine.section('.', 0, 0);
    created.Location = turbine.section('.', 1);
    const Pending_Write_Data creation =
        Maximo_Write_Requests_Manager::Create_Pending_Request("JOB-LFERRER", created, {});
    DO_Pending changed = DAO_Pending::Get_Pending_By_Ticketid("1007").value();
    changed.Description_Longdescription = "Apretado el racor";
    const Pending_Write_Data change =
        Maximo_Write_Requests_Manager::Modify_Pending_Request(changed.Ticketuid, changed, {}, {});
    // Each refusal matches a path and the value of one member, so the creation is caught by its
    // description and the change by its ticket. Both answer with the same message.
    backend.put("maximo_refusals", {{"path", PENDING_JOBS_CREATE},
                                    {"member", "description"},
                                    {"value", created.Description},
                                    {"message", refused}});
    backend.put(
        "maximo_refusals",
        {{"path", PENDING_JOBS_MODIFY}, {"member", "ticketid"}, {"value", changed.Ticketuid}, {"message", refused}});
    // Drains and moves the clock until both writes are recorded as conflicts, or gives up after
    // ten rounds and lets the assertion below report what the backend refused.
    for (int minute = 0; minute < 10 && DAO_Write_Saved_Data::Get_Pending_Conflicts().size() < 2; ++minute) {
        drain();
        device.clock().advance(1min);
    }
    ASSERT_EQ(DAO_Write_Saved_Data::Get_Pending_Conflicts().size(), 2u) << backend.refusals().join('\n').toStdString();

    bool stuck = false;
    QObject::connect(&IH_User_Change::Instance(), &IH_User_Change::stuck, [&] { stuck = true; });
    begin_login(Users::marcos);
    ASSERT_TRUE(eventually([&] { return stuck; })) << "the reset would take her refused writes unnamed";
    // Being stuck must not have cost her anything yet: both writes are still there until give_up
    // is called.
    EXPECT_EQ(DAO_Write_Saved_Data::Get_Pending_Conflicts().size(), 2u) << "gone before she gave them up";
    IH_User_Change::Instance().give_up();
    ASSERT_TRUE(await_login().next);
    drain();

    const auto notices = backend.requests(User_Change_Notification);
    ASSERT_EQ(notices.size(), 1u);
    // The member package_uids is itself JSON written as a string, so it has to be parsed a second
    // time after the body.
    const auto packages = nlohmann::json::parse(notices[0].json()["package_uids"].get<std::string>());
    // One package with two uids: the creation and the change are of the same type and are grouped
    // under it.
    ASSERT_EQ(packages.size(), 1u) << packages.dump();
    EXPECT_EQ(packages[0]["type"], "com.torvale.kel.DAO_Pending+Pending_Write_Data");
    // A job that Maximo never created has no number of its own yet.
    EXPECT_EQ(packages[0]["uids"].size(), 2u) << packages.dump();
    // The quotes make the whole id match: without them an id such as 100 would also be found
    // inside 1007.
    EXPECT_THAT(packages[0]["uids"].dump(), testing::HasSubstr('"' + change.Ticketuid.toStdString() + '"'));
    EXPECT_EQ(unsent(), 0);
}

} // namespace
