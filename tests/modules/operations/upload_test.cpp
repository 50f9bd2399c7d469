/*
 * Follows reports from creation on the device to their rows, images and checked work orders on a
 * simulated server. Operation_Work writes local rows marked pending, IH_OC_Sender queues them as
 * requests that may wait for one another, and an answer clears the mark; Work_Order_Check asks
 * about the order and writes its verdict to the header. Faults set on the server hold, fail or
 * replace answers, so a case can change local data while a request is out. drain() lets the queue
 * settle, and resend_until_sent() repeats the send until nothing is pending. The last part
 * compares the send of one step with the send of everything.
 */
#include "core/shared.h"
#include "modules/assets/module.h"
#include "modules/checklists/module.h"
#include "modules/documents/module.h"
#include "modules/operations/module.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/operations/upload/unsent_operation_work.h"
#include "modules/operations/upload/work_order_check.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/module.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/rows/material_rows.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "support/operations/lock_out_report.h"
#include "support/session/test_session.h"
#include "sync/binaries/dao_binary.h"
#include "sync/module.h"

using namespace Server_Config;
using namespace std::chrono_literals;

namespace {

// Stored and sent padded to ten digits, which is why later expectations read 0004200001.
const QString valid_order = "4200001";

/// The jobs raised meanwhile come from the steps of a report.
void from_operations(Modules& modules) {
    modules.add(Job_Origin_Source{[] { return Shared::PJ_Types::OC; }});
}

/// Lucía, signed in, with everything downloaded.
struct Operation_Upload : testing::Test, Test_Session {
    Operation_Upload()
        : Test_Session({.modules = {install_sync, install_assets, install_documents, install_pending_jobs,
                                    install_checklists, install_operations, from_operations}}) {
        download_all();
        drain();
        // Forgets the requests of the sign-in and the download, so that the counts in each case
        // start from zero.
        backend.clear_journal();
    }

    /// A report of the first template, on the turbine whose work orders the server knows.
    QString create(const QString& workorder_code = valid_order, bool picked = false) {
        Operation_Work::New_Report report = Lock_Out::of_hers(backend);
        report.workorder_code = workorder_code;
        // A picked order counts as confirmed already, while a typed one makes the creation queue a
        // check.
        report.work_order_from_list = picked;
        return Operation_Work::create(report);
    }
    static Report_Rows steps_of(const QString& report) {
        return DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report);
    }
    static int unsent() { return IH_OC_Sender::Counter_OC_Requests(); }
    // Images are kept as base64 on the device, whereas the server stores the decoded bytes. The
    // number makes each one distinguishable.
    static QByteArray image(int n) { return QByteArray("photo " + QByteArray::number(n)).toBase64(); }

    /// Every step done, each with an image, but the given one, which is not.
    static void walk(const QString& report, int not_done = -1) {
        // The index counts the steps in the order they are read; the default of -1 matches none,
        // so every step is then done.
        int n = 0;
        for (const DO_OC_Report_Row& step : steps_of(report)) {
            Operation_Work::Step_Outcome outcome{.done = n != not_done, .comment = "Falta la llave", .image = image(n)};
            Operation_Work::store_step(step.report_row_uid, outcome);
            ++n;
        }
        // Has to come last, because the outcomes of the steps decide the final status: one step
        // not done gives Finished_No_OK, none gives Finished_OK.
        Operation_Work::finish(report);
    }

    void reconnect() {
        device.set_online(true);
        // Going online does not move the test clock, so the seconds that timed work waits for must
        // be let pass by hand.
        device.clock().advance(6s);
    }
    void resend() {
        Unsent::send_all(Shared::modules::OC, Send_Occasion::resend);
        drain();
    }
    void resend_until_sent() {
        // One pass may not be enough, as some requests depend on the answers to others. The limit
        // of six makes work that can never be sent fail the next expectation instead of looping
        // for ever.
        for (int round = 0; round < 6 && unsent() > 0; ++round)
            resend();
    }

    // Empty once the report has left the device, which several cases use as their proof of
    // deletion.
    static std::optional<DO_OC_Report_Header> header_of(const QString& report) {
        return DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
    }
    static void link(const DO_Pending& job, const QString& step) {
        DO_Row_Pending_Job link;
        // The uid derives from the job, so linking the same job again reuses it, as happens when
        // one job is moved from report to report.
        link.row_pending_jobs_uid = "link-" + job.Ticketid;
        link.ticket_Uid = job.Ticketuid;
        link.row_Uid = step;
        link.relation_Origin = "OC";
        link.created_In_App = true;
        links_db().InsertOrReplace(link);
    }
    /// As the step's pending-job pop-up leaves it.
    static void from_step(const QString& step) {
        // This is global state read when a job is written; a case that uses it must switch the
        // flag off again before doing anything that does not come from a step.
        Shared::From_APP_To_Pending_Jobs = true;
        Shared::PJ_Row = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step)->Clone();
    }

    nlohmann::json server_report(const QString& uid) { return backend.row("oc_reports", "report_header_uid", uid); }
};

TEST_F(Operation_Upload, a_report_made_offline_reaches_the_server_whole_once_the_device_is_back) {
    device.set_online(false);
    const QString report = create();
    // The third step is left undone, which gives the report its Finished_No_OK status and makes
    // the comment of that step worth checking.
    walk(report, 2);
    EXPECT_GT(unsent(), 0);
    // The queue in memory is lost here, so all that reaches the server afterwards must be rebuilt
    // from the rows marked as pending.
    restart();
    sign_in();
    reconnect();
    resend_until_sent();

    EXPECT_EQ(unsent(), 0);
    const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
    ASSERT_TRUE(header);
    // The id is still 0 on a report that the server has not acknowledged.
    EXPECT_NE(header->report_header_id, 0);
    EXPECT_EQ(header->wo_validated, 1);
    EXPECT_EQ(header->validation_state, "CORRECT");
    EXPECT_TRUE(Operation_Work::fully_sent(report));

    const auto stored = server_report(report);
    EXPECT_EQ(stored["report_status_uid"], Shared::Report_Status_Finished_No_OK.toStdString());
    EXPECT_EQ(stored["workorder_code"], "0004200001");
    EXPECT_EQ(stored["wo_validated"], 1);
    const Report_Rows steps = steps_of(report);
    for (const DO_OC_Report_Row& step : steps) {
        const auto on_server = backend.row("oc_report_rows", "report_row_uid", step.report_row_uid);
        EXPECT_EQ(on_server["photo_uid"], step.photo_uid.toStdString());
        // The distance from the start of the vector is the index of the step, the same number that
        // walk() put into its image, because both read the steps in one order.
        EXPECT_EQ(backend.file(step.photo_uid), QByteArray::fromBase64(image(&step - steps.data())));
        EXPECT_EQ(backend.row("oc_report_photos", "binary_uid", step.photo_uid)["report_row_uid"],
                  step.report_row_uid.toStdString());
    }
    EXPECT_EQ(backend.row("oc_report_rows", "report_row_uid", steps[2].report_row_uid)["report_row_comment"],
              "Falta la llave");
    // Each image once, and never more than two at a time.
    EXPECT_EQ(backend.count(OC_Create_Binary_Raw), int(steps.size()));
    EXPECT_EQ(backend.count(OC_Create_Report_Row_Photo), int(steps.size()));
}

TEST_F(Operation_Upload, an_acknowledgement_clears_only_the_version_that_it_answers) {
    const QString report = create();
    drain();
    const QString step = steps_of(report)[0].report_row_uid;
    // The server takes the request but keeps back its answer, so the first comment is already
    // stored there when the second is written here.
    backend.set_fault(OC_Create_Multiple_Report_Row, Fault::hold_answer());
    Operation_Work::store_step(step, {.done = false, .comment = "Primera"});
    // Waiting for the held answer makes sure that the first version has left; otherwise both edits
    // could go out as one.
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    Operation_Work::store_step(step, {.done = false, .comment = "Segunda"});
    backend.release();
    drain();
    resend_until_sent();
    // The late answer speaks of the first comment, so it must leave the row pending for the second
    // to be sent. Clearing the mark by uid alone would leave the old comment on the server.
    EXPECT_FALSE(DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step)->pending);
    EXPECT_EQ(backend.row("oc_report_rows", "report_row_uid", step)["report_row_comment"], "Segunda");
}

TEST_F(Operation_Upload, an_image_that_the_server_renames_keeps_its_step_and_its_record) {
    // With this setting the server stores an image under another uid, the one sent with -S
    // appended.
    backend.put("oc_settings", {{"name", "rekey_images"}, {"on", true}});
    const QString report = create();
    drain();
    const QString step = steps_of(report)[0].report_row_uid;
    Operation_Work::store_step(step, {.image = image(7)});
    // Taken before the queue is given time to run, while the step still carries the name chosen on
    // the device.
    const QString local = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step)->photo_uid;
    resend_until_sent();

    const QString renamed = local + "-S";
    // The new name has to arrive in the step, in the image file and in its record together, and
    // the old one must vanish; a partial rename would leave a step pointing at an image that does
    // not exist.
    EXPECT_EQ(DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step)->photo_uid, renamed);
    EXPECT_TRUE(DAO_Binary::Has_Binary(renamed, App_Config::DB_Instruction_Binary));
    EXPECT_FALSE(DAO_Binary::Has_Binary(local, App_Config::DB_Instruction_Binary));
    EXPECT_FALSE(DAO_OC_Report_Row_Photo::Select_Report_Row_Photo_By_Binary_Uid(local));
    EXPECT_FALSE(DAO_OC_Report_Row_Photo::Select_Report_Row_Photo_By_Binary_Uid(renamed)->pending);
    EXPECT_EQ(backend.row("oc_report_rows", "report_row_uid", step)["photo_uid"], renamed.toStdString());
    EXPECT_EQ(backend.row("oc_report_photos", "binary_uid", renamed)["report_row_uid"], step.toStdString());
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Operation_Upload, the_unsent_work_of_a_step_is_listed_file_first_then_its_links_then_its_photo_by_step) {
    device.set_online(false);
    const QString report = create();
    const QString step = steps_of(report)[0].report_row_uid;
    Operation_Work::store_step(step, {.image = image(1)});
    const QString file = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step)->photo_uid;
    DO_Row_Pending_Job job_link;
    // Written directly as an unsent link, so that this kind of work is listed without having to
    // raise a job.
    job_link.row_pending_jobs_uid = "link-1";
    job_link.row_Uid = step;
    job_link.relation_Origin = "OC";
    job_link.pending = true;
    links_db().InsertOrReplace(job_link);

    // The report, its groups and its steps, all unsent, come first.
    const QStringList of_the_report{DO_OC_Report_Header::described_name, DO_OC_Report_Group::described_name,
                                    DO_OC_Report_Row::described_name};
    std::vector<std::pair<QString, QStringList>> listed;
    // The kinds are walked in the order in which the sender declares them, and those with nothing
    // unsent are skipped. That order is what is checked here, together with the uids.
    for (const Unsent_Kind& kind : unsent_operation_work().kinds)
        if (const QStringList uids = kind.uids(); !uids.isEmpty() && !of_the_report.contains(kind.name))
            listed.emplace_back(kind.name, uids);
    // The file goes by its own uid, but the link and the photo record go by the uid of their step,
    // so one step stands for whatever hangs from it.
    EXPECT_THAT(listed, testing::ElementsAre(std::pair(DO_Binary::described_name, QStringList{file}),
                                             std::pair(DO_Row_Pending_Job::described_name, QStringList{step}),
                                             std::pair(DO_OC_Report_Row_Photo::described_name, QStringList{step})));
}

TEST_F(Operation_Upload, a_failed_image_waits_for_the_next_resend) {
    const QString report = create();
    drain();
    // The fault strikes one request. The image therefore counts 1 attempt now and 2 after the
    // resend, and the record is sent only once the image has arrived.
    backend.set_fault(OC_Create_Binary_Raw, Fault::fail());
    Operation_Work::store_step(steps_of(report)[0].report_row_uid, {.image = image(3)});
    drain();
    EXPECT_EQ(backend.count(OC_Create_Binary_Raw), 1);
    EXPECT_EQ(backend.count(OC_Create_Report_Row_Photo), 0); // its record waited for it
    EXPECT_GT(unsent(), 0);
    resend_until_sent();
    EXPECT_EQ(backend.count(OC_Create_Binary_Raw), 2);
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Operation_Upload, the_work_order_check_records_its_outcome_and_the_header_follows) {
    struct Case {
        QString typed;
        int wo_validated;
        QString state;
    };
    const Case cases[] = {
        {valid_order, 1, "CORRECT"},
        {"9999999", 0, "INCORRECT"}, // unknown
        {"4200016", 0, "INCORRECT"}, // economically closed
        {"4200006", 0, "INCORRECT"}, // closed
    };
    // Collects the status from each warning signal. The unknown number has no status to report, so
    // of the three refused orders the two closed ones arrive, in the order of the cases.
    QStringList warned;
    QObject::connect(&Work_Order_Check::Instance(), &Work_Order_Check::work_order_ended,
                     [&](const QString&, const QString& status) { warned += status; });
    // One job serves all the cases: link() moves it to the first step of each new report.
    const DO_Pending job = DAO_Pending::Get_All_Pending().at(0);
    for (const Case& c : cases) {
        const QString report = create(c.typed);
        link(job, steps_of(report)[0].report_row_uid); // before the answer
        // The order that the job holds before the check; a refusal must leave it as it was, while
        // a confirmation replaces it with the one of the report.
        const QString before = DAO_Pending::Get_Pending_By_Ticketid(job.Ticketid)->Otactual;
        resend_until_sent();
        const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
        EXPECT_EQ(header->wo_validated, c.wo_validated) << c.typed.toStdString();
        EXPECT_EQ(header->validation_state, c.state) << c.typed.toStdString();
        EXPECT_EQ(server_report(report)["wo_validated"], c.wo_validated) << c.typed.toStdString();
        EXPECT_FALSE(header->pending);
        EXPECT_EQ(DAO_Pending::Get_Pending_By_Ticketid(job.Ticketid)->Otactual,
                  c.wo_validated == 1 ? header->workorder_code : before)
            << c.typed.toStdString();
        // A job made from one of its steps takes Maximo's identifier of the work order that the check brought.
        const auto order = backend.rows("work_orders");
        const auto known = std::ranges::find_if(
            order, [&](const nlohmann::json& row) { return row["workorder_code"] == header->workorder_code; });
        // The identifier comes from the answer to the check, so it is known even for a closed
        // order, and is empty only when the server has no such order.
        EXPECT_EQ(Row_Owner::of(Shared::PJ_Types::OC).work_order_id(header->workorder_code),
                  known == order.end() ? QString() : (*known)["workorderid"].get<QString>())
            << c.typed.toStdString();
    }
    // Maximo knows the last two, closed: the technician is to be warned.
    EXPECT_EQ(warned, QStringList({"16", "6"}));
}

TEST_F(Operation_Upload, the_check_names_the_turbine_as_maximo_knows_it_or_none) {
    const QString report = create();
    const QString turbine = backend.rows("machines")[0]["machine_code"].get<QString>();
    // Changed after the first check was queued. That check still names the turbine, which shows
    // that a body is built when the check is requested and not when it is sent.
    operations_db().Execute("UPDATE DO_OC_Report_Header SET machine_uid = 'nowhere' WHERE report_header_uid = ?",
                            report);
    Work_Order_Check::Instance().Send_OT_Validation_Data(*header_of(report));
    drain();
    const std::vector<Received_Request> checks = backend.requests(OC_OT_Validation);
    ASSERT_EQ(checks.size(), 2u);
    // The machine code is split at its points: the first part becomes the site and the next two
    // the location, so NAV.ALV gives NAV and ALV.
    EXPECT_EQ(checks[0].body, R"({"workorder_code":"0004200001","workorderid":null,"siteid":")" +
                                  turbine.section('.', 0, 0).toUtf8() + R"(","location":")" +
                                  turbine.section('.', 1, 2).toUtf8() +
                                  R"(","tecnologia":null,"description":null,"status":null})");
    // With no machine found the site is null, and the location is just the point that would have
    // joined its two empty parts.
    EXPECT_EQ(checks[1].body, R"({"workorder_code":"0004200001","workorderid":null,"siteid":null,"location":".",)"
                              R"("tecnologia":null,"description":null,"status":null})");
    EXPECT_EQ(header_of(report)->validation_state, "INCORRECT"); // Maximo has it for no turbine
}

TEST_F(Operation_Upload, a_check_cut_by_the_loss_of_the_network_marks_only_the_open_report) {
    backend.set_fault(OC_OT_Validation, Fault::hold());
    const QString report = create();
    // The open report is a copy held in memory, apart from its row in the database, so the two can
    // differ in what follows.
    Shared::Actual_Report_Header = header_of(report);
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    device.set_online(false);
    // Only the copy on screen says OFFLINE. The stored row stays at 2 and WAITING, which is what
    // makes a later resend ask again.
    ASSERT_TRUE(eventually([] { return Shared::Actual_Report_Header->validation_state == "OFFLINE"; }));
    EXPECT_EQ(header_of(report)->wo_validated, 2);
    EXPECT_EQ(header_of(report)->validation_state, "WAITING");
    backend.release();
    reconnect();
    resend_until_sent();
    EXPECT_EQ(header_of(report)->validation_state, "CORRECT");
    // The new verdict must reach the open copy as well as the row, or the screen would go on
    // showing the lost check.
    EXPECT_EQ(Shared::Actual_Report_Header->validation_state, "CORRECT");
    EXPECT_EQ(server_report(report)["wo_validated"], 1);
}

TEST_F(Operation_Upload, a_confirmed_work_order_takes_the_reports_jobs_and_their_writes_keep_the_rest) {
    using Writes = Maximo_Write_Requests_Manager;
    device.set_online(false);
    // An order that nobody has confirmed yet; the number given later replaces it in every job tied
    // to the steps.
    const QString report = create("0000000001");
    const Report_Rows steps = steps_of(report);
    const std::vector<DO_Pending> downloaded = DAO_Pending::Get_All_Pending();
    ASSERT_GE(downloaded.size(), 2u);
    const DO_Pending& linked = downloaded[0];
    DO_Pending edited = downloaded[1];
    // The first job hangs from step 0 and the second from step 2, while the new job below is
    // raised from step 1. Between them they cover a linked job, an edited one and a created one.
    link(linked, steps[0].report_row_uid);
    link(edited, steps[2].report_row_uid);
    // The downloaded materials are replaced by two known lines: one that says its quantity is not
    // variable and one that says nothing.
    read_db().Execute("DELETE FROM DO_Pending_Materials WHERE Ticketid = ?", linked.Ticketid);
    for (const auto& [item, variable] : {std::pair{"M-FIXED", "false"}, {"M-ANY", ""}}) {
        DO_Pending_Materials line;
        line.SRMaterialid = item;
        line.Itemnum = item;
        line.Itemqty = "2";
        line.Cvariable = variable;
        line.Ticketid = linked.Ticketid;
        read_db().InsertOrReplace(line);
    }

    // Raised from two steps while the work order was unconfirmed: a new job with materials, and a change of status.
    from_step(steps[1].report_row_uid);
    DO_Pending raised = linked;
    // A job that does not exist on the server yet has neither identifiers nor an order, unlike the
    // downloaded one it is copied from.
    raised.Ticketid = raised.Ticketuid = raised.Otactual = "";
    raised.Description = "Fuga de aceite en el transformador";
    Writes::Create_Pending_Request("new-job", raised, {{.itemnum = "M1", .itemqty = "1,5", .cvariable = 1}});
    from_step(steps[2].report_row_uid);
    edited.Description = "Cambiado sin conexión";
    edited.Status = "RESOLVED";
    Writes::Modify_Pending_Request("edit", edited, {}, "y");
    Shared::From_APP_To_Pending_Jobs = false;
    // A job still waiting in this list in memory has no row to update, so the confirmation has to
    // change it here too.
    Shared::lst_Request_Pending_Jobs_Create.push_back({.PK = "deferred", .job = raised});

    // Confirmed twice, as a second check of the report would.
    DO_OC_Report_Header confirmed = *header_of(report);
    confirmed.workorder_code = "0004200001";
    Work_Order_Check::Change_OT_In_DO_Pending(confirmed);
    // The repeat must not add a second write for the linked job; the count of two modifications
    // further down depends on it.
    Work_Order_Check::Change_OT_In_DO_Pending(confirmed);
    const QString code = confirmed.workorder_code;

    const Pending_Write_Data created = DAO_Pending::Select_Pending_Write_Data_By_PK("new-job").value();
    // Taking the order must not turn the creation into a modification, nor lose the step from
    // which the job was raised.
    EXPECT_EQ(created.mode, Write_Mode::Create);
    EXPECT_EQ(created.Row_Uid, steps[1].report_row_uid);
    EXPECT_EQ(created.Otactual, code);
    const Pending_Write_Data modified = DAO_Pending::Select_Pending_Write_Data_By_PK("edit").value();
    EXPECT_EQ(modified.mode, Write_Mode::Modify);
    // The queued edit keeps its own change of status; only the order is put into it.
    EXPECT_TRUE(modified.changes_status());
    EXPECT_EQ(modified.Otactual, code);
    EXPECT_EQ(DAO_Pending::Get_Pending_By_Ticketid(linked.Ticketid)->Otactual, code);
    EXPECT_EQ(DAO_Pending::Get_Pending_By_Ticketid(edited.Ticketid)->Otactual, code);
    EXPECT_EQ(Shared::lst_Request_Pending_Jobs_Create.at(0).job.Otactual, code);
    Shared::lst_Request_Pending_Jobs_Create.clear();

    reconnect();
    drain();
    // The new job reaches Maximo as it was raised, under the confirmed work order.
    ASSERT_EQ(backend.count(PENDING_JOBS_CREATE), 1);
    const auto create_body = backend.requests(PENDING_JOBS_CREATE)[0].json();
    EXPECT_EQ(create_body["otactual"], code.toStdString());
    EXPECT_EQ(create_body["description"], "Fuga de aceite en el transformador");
    // The JSON library writes object keys in alphabetical order, so the whole text can be
    // compared. The quantity keeps its decimal comma as it was typed.
    EXPECT_EQ(create_body["srmaterial"].dump(), R"([{"cvariable":1,"itemnum":"M1","itemqty":"1,5","orgid":"WIND"}])");
    // One change for each job that Maximo has: the edited one carries its own edit, the other only the work order.
    const std::vector<Received_Request> modifies = backend.requests(PENDING_JOBS_MODIFY);
    ASSERT_EQ(modifies.size(), 2u);
    // Keyed by description, because the order in which the two requests arrive does not matter.
    std::map<std::string, nlohmann::json> by_description;
    for (const Received_Request& request : modifies) {
        EXPECT_EQ(request.json()["otactual"], code.toStdString());
        by_description[request.json()["description"].get<std::string>()] = request.json();
    }
    ASSERT_TRUE(by_description.contains("Cambiado sin conexión"));
    EXPECT_EQ(by_description["Cambiado sin conexión"]["status"], "RESOLVED");
    ASSERT_TRUE(by_description.contains(linked.Description.toStdString()));
    // Only a line that says so has a fixed quantity.
    std::map<std::string, int> variable;
    // The line marked false is sent as 0 and the one left empty as 1: an absent mark counts as
    // variable.
    for (const auto& line : by_description[linked.Description.toStdString()]["srmaterial"])
        variable[line["itemnum"].get<std::string>()] = line["cvariable"].get<int>();
    EXPECT_EQ(variable, (std::map<std::string, int>{{"M-ANY", 1}, {"M-FIXED", 0}}));
    EXPECT_EQ(Writes::Counter_QOD_Requests(), 0);

    // Once Maximo has them there, a later confirmation changes nothing.
    Work_Order_Check::Change_OT_In_DO_Pending(confirmed);
    drain();
    // The jobs already hold the confirmed order, so there is no difference left to send and the
    // count stays at 2.
    EXPECT_EQ(backend.count(PENDING_JOBS_MODIFY), 2);
}

TEST_F(Operation_Upload, a_refused_work_order_reopens_a_finished_report_and_a_late_answer_changes_nothing) {
    device.set_online(false);
    // This order is refused. Since the report is already finished when the answer comes, the
    // refusal has to take it back to the return to service so that another number can be given.
    const QString refused = create("4200007");
    walk(refused);
    reconnect();
    resend_until_sent();
    const auto reopened = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(refused);
    EXPECT_EQ(reopened->report_status_uid, Shared::Report_Status_Commissioning);
    EXPECT_EQ(reopened->wo_validated, 0);
    // The reopening has to be uploaded as well, or the server would keep a finished report that
    // the device shows as open.
    EXPECT_EQ(server_report(refused)["report_status_uid"], Shared::Report_Status_Commissioning.toStdString());

    // The technician types another number while the check of the first is out.
    backend.set_fault(OC_OT_Validation, Fault::hold_answer());
    const QString report = create("9999999");
    ASSERT_TRUE(eventually([&] { return backend.held() >= 1; }));
    // The number changes under the outstanding check, and the mark makes the next resend take the
    // report again.
    operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set("workorder_code = '0004200001', pending = 1");
    backend.release();
    drain();
    // The refusal belongs to the number no longer in the header, so the report stays at 2,
    // waiting, instead of dropping to 0.
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->wo_validated, 2);
    resend_until_sent();
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->validation_state, "CORRECT");
}

TEST_F(Operation_Upload, a_finished_report_stays_finished_while_a_later_check_is_still_to_decide) {
    device.set_online(false);
    const QString report = create("4200007");
    walk(report); // which queues its check
    // Both checks are to be held, one after the other, so that the state between the two verdicts
    // can be observed.
    backend.set_fault(OC_OT_Validation, Fault::hold().times(2));
    reconnect();
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    Work_Order_Check::Instance().Send_OT_Validation_Data(*header_of(report)); // waits for the first
    // Counted before the first refusal, to show that no header goes out on the strength of a
    // verdict that another check may still overturn.
    const int headers_sent = backend.count(OC_Create_Multiple_Report_Header);

    backend.release();
    // The count is again 1, but for another request: the first has left with its refusal and the
    // queued check has taken its place.
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; })); // the second, once the first is refused
    EXPECT_TRUE(header_of(report)->finished());
    EXPECT_EQ(backend.count(OC_Create_Multiple_Report_Header), headers_sent);

    backend.release();
    drain();
    // With nothing left in the queue the last refusal counts, and now the report is reopened and
    // uploaded.
    EXPECT_EQ(header_of(report)->report_status_uid, Shared::Report_Status_Commissioning);
    EXPECT_EQ(header_of(report)->wo_validated, 0);
    EXPECT_EQ(server_report(report)["report_status_uid"], Shared::Report_Status_Commissioning.toStdString());
}

TEST_F(Operation_Upload, a_check_that_maximo_does_not_answer_in_time_is_made_again) {
    backend.set_fault(OC_OT_Validation, Fault::hold());
    const QString report = create();
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    // One second beyond the limit, so the check is given up while the server still holds it.
    device.clock().advance(Work_Order_Check::time_out + 1s);
    ASSERT_TRUE(
        eventually([&] { return DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->wo_validated == 3; }));
    // The answer now comes too late, and the values set by the time-out must stand against it.
    backend.release();
    drain();
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->validation_state, "ERROR_NO_CONTROLED");
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->wo_validated, 3);
    // Marks the report as unsent so that the resend covers it; that send brings the new check,
    // which is answered normally.
    operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set("pending = 1");
    resend_until_sent();
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->validation_state, "CORRECT");
}

TEST_F(Operation_Upload, a_check_queued_behind_one_that_fails_is_made_all_the_same) {
    // The first request alone fails, so a success can only come from the check that was waiting
    // behind it.
    backend.set_fault(OC_OT_Validation, Fault::fail().on_request(1));
    const QString report = create();
    Work_Order_Check::Instance().Send_OT_Validation_Data(*header_of(report)); // waits for the first
    // Still online: nothing is resent, and only the wait for the first can hold the second back.
    EXPECT_TRUE(eventually([&] {
        // Time passes for the second to leave the queue, and stops once Maximo has it: a second that goes by while
        // its answer is on the way counts against its few seconds, however slow the machine.
        if (backend.count(OC_OT_Validation) < 2)
            device.clock().advance(1s);
        return header_of(report)->validation_state == "CORRECT";
    }));
    // One failed and one answered; the failure itself caused no third request.
    EXPECT_EQ(backend.count(OC_OT_Validation), 2);
    // A finished check must leave the queue, or the report would seem to be waiting for a verdict
    // that no longer comes.
    EXPECT_FALSE(Work_Order_Check::is_queued(report));
}

TEST_F(Operation_Upload, the_next_user_first_sends_the_reports_under_the_previous_ones_name) {
    device.set_online(false);
    const QString report = create();
    walk(report);
    restart();
    device.set_online(true);
    // Holding the steps stops the upload halfway through the login, the moment at which a reset
    // done too soon would lose the report.
    backend.set_fault(OC_Create_Multiple_Report_Row, Fault::hold());
    begin_login(Users::marcos);
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    EXPECT_TRUE(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)) << "the device is reset only afterwards";
    backend.release();
    // The login completes only after the held upload is released, which shows that it waits for
    // the unsent work.
    ASSERT_TRUE(await_login().next);
    drain();

    const auto stored = server_report(report);
    EXPECT_EQ(stored["user_uid"], "lferrer");
    EXPECT_EQ(stored["report_status_uid"], Shared::Report_Status_Finished_OK.toStdString());
    // As many requests as stored images, so none was sent twice across the restart.
    EXPECT_EQ(int(backend.requests(OC_Create_Binary_Raw).size()), int(backend.rows("oc_images").size()));
    // Looks at the body of each instruction request for the name of the user now signing in; the
    // work has to go out under the name of the one who did it.
    for (const Received_Request& request : backend.requests())
        if (request.path.startsWith("kel/instruction/"))
            EXPECT_FALSE(request.body.toLower().contains(Users::marcos.alias.toUtf8())) << request.body.toStdString();
    EXPECT_EQ(unsent(), 0);
    EXPECT_FALSE(header_of(report)) << "Lucía's report leaves the device once it is on the server";
}

TEST_F(Operation_Upload, a_full_service_user_needs_no_check) {
    // Has to be set before the report is created, as the creation decides whether a check is
    // queued.
    Shared::full_Service_Rol = true;
    // An order unknown to the server, so the state below cannot be the result of a check that
    // happened to succeed.
    const QString report = create("9999999");
    resend_until_sent();
    EXPECT_EQ(backend.count(OC_OT_Validation), 0);
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->validation_state, "FULL_SERVICE_ROL");
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Operation_Upload, an_empty_echo_acknowledges_nothing_and_the_next_resend_sends_it_again) {
    // Each endpoint with the table whose rows it acknowledges. An answer lists the rows it
    // accepts, so an empty list, though not an error, accepts none.
    const std::pair<QString, QString> cases[] = {
        {OC_Create_Multiple_Report_Header, "DO_OC_Report_Header"},
        {OC_Create_Multiple_Report_Group, "DO_OC_Report_Group"},
        {OC_Create_Multiple_Report_Row, "DO_OC_Report_Row"},
    };
    for (const auto& [path, table] : cases) {
        backend.set_fault(path, Fault::answer("[]"));
        // A new report in each round gives the faulty endpoint something to send; the rows of the
        // earlier rounds are already acknowledged.
        create();
        drain();
        EXPECT_GT(operations_db().Scalar<int>("SELECT COUNT(*) FROM " + table + " WHERE pending = 1"), 0)
            << path.toStdString();
        resend_until_sent();
        EXPECT_EQ(unsent(), 0) << path.toStdString();
    }
}

TEST_F(Operation_Upload, each_step_of_an_echo_says_for_itself_whether_its_report_is_closed) {
    const QString closed = create();
    const QString open = create();
    resend_until_sent();
    // The server now marks this report as closed in what it echoes, while the device does not know
    // yet.
    backend.change("oc_reports", closed.toStdString(), {{"_closed", true}});
    device.set_online(false);
    Operation_Work::store_step(steps_of(open)[0].report_row_uid, {.comment = "Hecho"});
    Operation_Work::store_step(steps_of(closed)[0].report_row_uid, {.comment = "Hecho"});
    // The uids are copied now, because the rows of the closed report are gone by the time the
    // requests are searched.
    const QByteArray open_step = steps_of(open)[0].report_row_uid.toUtf8();
    const QByteArray closed_step = steps_of(closed)[0].report_row_uid.toUtf8();
    backend.clear_journal();
    // Each store queued its own step; a new run sends all that is unsent together.
    restart();
    device.set_online(true);
    sign_in();
    resend_until_sent();
    // The case means something only if one answer speaks of both reports. Separate requests would
    // pass even if a single closed step condemned the whole answer.
    ASSERT_TRUE(std::ranges::any_of(backend.requests(OC_Create_Multiple_Report_Row), [&](const Received_Request& sent) {
        return sent.body.contains(open_step) && sent.body.contains(closed_step);
    })) << "both in one request";

    // Being closed removes the report and its steps from the device, while the open report in the
    // same answer stays and has its step acknowledged.
    EXPECT_FALSE(header_of(closed));
    EXPECT_TRUE(steps_of(closed).empty());
    ASSERT_TRUE(header_of(open));
    EXPECT_FALSE(DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(steps_of(open)[0].report_row_uid)->pending);
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Operation_Upload, the_record_of_an_image_whose_report_is_gone_is_not_written_back) {
    const QString report = create();
    resend_until_sent();
    backend.set_fault(OC_Create_Report_Row_Photo, Fault::hold_answer());
    Operation_Work::store_step(steps_of(report)[0].report_row_uid, {.image = image(1)});
    // Read before the deletion below, which takes the step and with it the name of the photo.
    const QString photo = steps_of(report)[0].photo_uid;
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    // Removes the local rows while the answer to the photo record is still held.
    DAO_OC::Delete_OC_By_Report_Header_Uid(report); // closed on the server meanwhile
    backend.release();
    drain();
    // The acknowledgement may update a record that is there but must not insert it: a restored one
    // would belong to no step.
    EXPECT_FALSE(DAO_OC_Report_Row_Photo::Select_Report_Row_Photo_By_Binary_Uid(photo));
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Operation_Upload, a_search_finds_the_turbines_open_work_orders_and_an_answer_without_its_list_fails) {
    const QString turbine = backend.rows("machines")[0]["machine_code"].get<QString>();
    const QString site = turbine.section('.', 0, 0);
    const QString location = turbine.section('.', 1, 2);
    const auto body_of = [](const QString& code) { return DAO_OC::Struct_OT_List_Search::of_machine(code).body(); };
    EXPECT_EQ(body_of(turbine), R"({"siteid":")" + site.toUtf8() + R"(","location":")" + location.toUtf8() +
                                    R"(","excluded_status":["7","16","6"]})");
    // A code with only two parts gives a location without a point, unlike the three-part code of
    // the turbine.
    EXPECT_EQ(body_of("NAV.ALV"), R"({"siteid":"NAV","location":"ALV","excluded_status":["7","16","6"]})");

    struct Case {
        QString answer; ///< the server's own, when null
        // Empty when the search is expected to fail. That differs from 0, which is a successful
        // answer with an empty list.
        std::optional<int> found;
    };
    const Case cases[] = {
        {{}, 2}, // the closed and blocked ones are left out
        {R"({"items":[]})", 0},
        {R"({"count":0})", std::nullopt},
        {R"({"code":"500","file":"","line":"","message":"Maximo no responde"})", std::nullopt},
        {"<html>Bad gateway</html>", std::nullopt},
    };
    for (const Case& c : cases) {
        // A null text leaves the simulated server to search its own orders; any other text
        // replaces its answer to the request that follows.
        if (!c.answer.isNull())
            backend.set_fault(OT_List_By_Siteid_Location, Fault::answer(c.answer));
        std::optional<std::vector<DO_OT_Search>> found;
        bool failed = false;
        // The request is tied to this object, which has to live until drain() has delivered the
        // answer.
        QObject caller;
        DAO_OC::Request_OT_Find(
            &caller, [&](std::vector<DO_OT_Search>& orders) { found = orders; },
            [&](const Error_Package&) { failed = true; }, body_of(turbine));
        drain();
        // Exactly one of the two callbacks must run, so an answer without its list cannot pass for
        // a search that found nothing.
        EXPECT_EQ(failed, !c.found) << c.answer.toStdString();
        ASSERT_EQ(found.has_value(), c.found.has_value()) << c.answer.toStdString();
        if (!found)
            continue;
        ASSERT_EQ(int(found->size()), *c.found) << c.answer.toStdString();
        if (found->empty())
            continue;
        const DO_OT_Search& open = found->front();
        EXPECT_EQ(open.WORKORDER_CODE, "0004200001");
        EXPECT_EQ(open.STATUS, "3");
        EXPECT_EQ(open.SITEID, site);
        EXPECT_FALSE(open.DESCRIPTION.isEmpty());
        EXPECT_FALSE(open.LOCATION_DESCRIPTION.isEmpty());
    }
}

/// The queued requests, each as its path and what of one step it carries (its row, its image and the image's record,
/// its group, its report's header) under the names "step", "group" and "report", and with the requests carrying any
/// of that which it waits for.
struct Step_Queue {
    // Finds the group and the report upwards from the step. The results are dereferenced without a
    // check, so the step and its group must be stored.
    explicit Step_Queue(const QString& step_uid) : step(step_uid) {
        const auto row = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step);
        group = row->report_group_uid;
        report = DAO_OC_Report_Group::Select_Report_Group_By_Report_Group_Uid(group)->report_header_uid;
    }

    /// Images are named after their step.
    bool of_step(const nlohmann::json& record) const {
        const auto is = [&](const char* key, const QString& uid) {
            return record.value(key, std::string()) == uid.toStdString();
        };
        // The first key present decides, from the narrowest to the widest. A row of another step
        // in the same group is thus rejected by its own uid and not accepted for the group that it
        // shares.
        if (record.contains("report_row_uid"))
            return is("report_row_uid", step);
        if (record.contains("report_group_uid"))
            return is("report_group_uid", group);
        if (record.contains("report_header_uid"))
            return is("report_header_uid", report);
        // A record with none of the other keys is an image, recognised by the prefix that
        // answer_step() gives to its uid.
        return QString::fromStdString(record.value("binary_uid", std::string())).startsWith(step);
    }

    /// What of the step the request carries; empty when nothing.
    QString carried(const WebRequest& request) const {
        QStringList records;
        const auto take = [&](const nlohmann::json& record) {
            if (!record.is_object() || !of_step(record))
                return;
            // Replacing the uids by fixed words is what lets the requests of two different reports
            // be compared as equal text.
            records += QString::fromStdString(record.dump())
                           .replace(step, "step")
                           .replace(group, "group")
                           .replace(report, "report");
        };
        // Image requests read their file only when they are sent, so they have no body yet and the
        // uid is taken from the request object.
        if (request.JSON.isEmpty()) { // an image not yet read
            if (const auto* image = dynamic_cast<const WebRequest_Binary*>(&request))
                take(nlohmann::json{{"binary_uid", image->binary_uid.toStdString()}});
        } else if (const auto body = nlohmann::json::parse(request.JSON.begin(), request.JSON.end(), nullptr, false);
                   body.is_array()) {
            // A request may carry rows of several steps and reports; only those tied to this step
            // are kept. Text that cannot be parsed gives no object and so adds nothing.
            for (const auto& record : body)
                take(record);
        } else
            take(body);
        // Split at the slashes, an address has its scheme, an empty part and its host as fields 0
        // to 2, so field 3 starts the path.
        return records.isEmpty() ? QString() : request.URL.section('/', 3, -1) + " " + records.join(", ");
    }

    QStringList described(const Requests& queued) const {
        QStringList lines;
        for (const Request_Ptr& request : queued) {
            const QString records = carried(*request);
            if (records.isEmpty())
                continue;
            QStringList waits;
            for (const QString& id : request->Blocking_requests)
                if (const Request_Ptr blocker = Request_Manager::Instance().find(id))
                    if (const QString of_report = carried(*blocker); !of_report.isEmpty())
                        waits += of_report;
            // Sorted because the order in which the blockers are listed has no effect; what counts
            // is which ones there are.
            waits.sort();
            lines += records + (waits.isEmpty() ? "" : "\n    after " + waits.join("\n    and "));
        }
        return lines;
    }

    QString step;
    QString group;
    QString report;
};

/// The requests queued meanwhile, in the order they were queued.
Requests queued_by(const std::function<void()>& send) {
    // A snapshot to subtract afterwards. Requests are compared by pointer, so one already queued
    // is not counted as new, even if the send takes part in it again.
    const Requests before = Request_Manager::Instance().Requests_Dict();
    send();
    Requests added = Request_Manager::Instance().Requests_Dict();
    std::erase_if(added,
                  [&](const Request_Ptr& request) { return std::ranges::find(before, request) != before.end(); });
    return added;
}

/// A step answered as the steps scene stores it, with an image or without.
void answer_step(const QString& step, int n, bool with_image) {
    // The number becomes the last digit of the seconds, so it must stay between 0 and 9.
    const QString moment = "2026-03-02 10:00:0" + QString::number(n) + ".000";
    // An empty text for a step without an image, as the column is written in either case and so
    // clears the name of an earlier photo.
    QString photo = "";
    if (with_image) {
        // Starts with the uid of the step, which Step_Queue relies on to tell whose image it is.
        photo = step + "-image-" + QString::number(n);
        DO_Binary image;
        image.Binary_uid = photo;
        image.Binary = QByteArray("photo " + QByteArray::number(n)).toBase64();
        // Marks the file as unsent, so that a send takes it, and also lets the clean-up at the end
        // of each case find it.
        image.Pending = true;
        DAO_Binary::Insert_Binary(image, App_Config::DB_Instruction_Binary);
        DO_OC_Report_Row_Photo record;
        record.binary_uid = photo;
        record.report_row_uid = step;
        record.binary_filename = moment;
        record.binary_ext = "jpeg";
        record.binary_mime = "image/jpeg";
        record.pending = true;
        record.enabled = true;
        operations_db().InsertOrReplace(record);
    }
    // Written straight to the table and not through Operation_Work, so that storing queues nothing
    // and the sends under comparison are the only source of requests.
    operations_db().Table<DO_OC_Report_Row>().Where_Key(step).Set(
        "completed = 1, report_row_accomplished = 1, report_row_comment = ?, end_date = ?, pending = 1, "
        "photo_uid = ?",
        "Hecho " + QString::number(n), moment, photo);
}

TEST_F(Operation_Upload, a_stored_step_queues_what_the_whole_send_would_queue_of_it) {
    struct Store {
        // Index of the step within its report, the same in both reports.
        int step;
        bool answered = true; ///< else sent again as it stands
        bool image = true;
    };
    using Hook = std::function<void(Operation_Upload&)>;
    struct Case {
        const char* name;
        bool online;
        bool picked = true;                               ///< the work order needs no check
        Hook before = {};                                 ///< the reports are created
        Hook after = {};                                  ///< the reports are created
        std::function<void(const QString&)> prepare = {}; ///< each report, before its steps are stored
        // Stored one after another with a send after each, so a later one meets what the earlier
        // ones left in the queue.
        std::vector<Store> stores = {{0}};
    };
    const auto hold = [](const QString& path) {
        // The path is captured by value because the hook runs long after this call has returned.
        // The fault applies to all requests to that path until it is cleared.
        return [path](Operation_Upload& test) { test.backend.set_fault(path, Fault::hold().always()); };
    };
    const auto answered = [](Operation_Upload& test) { test.drain(); };
    const auto unsent = [](const char* tables) {
        return [tables](const QString& report) {
            // The names are split at the spaces, so one text can mark several tables; each of them
            // must have a report_header_uid column.
            for (const QString& table : QString(tables).split(' '))
                operations_db().Execute("UPDATE " + table + " SET pending = 1 WHERE report_header_uid = ?", report);
        };
    };
    const Case cases[] = {
        {"offline: header, groups and steps on their way", false},
        {"offline: without an image", false, true, {}, {}, {}, {{0, true, false}}},
        {"offline: the step names an image that is gone",
         false,
         true,
         {},
         {},
         [](const QString& report) {
             // The step is answered with an image whose file is then removed, and the store that
             // follows sends it as it stands, so neither send may queue a request for the missing
             // file.
             const QString step = steps_of(report)[0].report_row_uid;
             answer_step(step, 9, true);
             DAO_Binary::Delete_Binary_By_Binary_Uid(step + "-image-9", App_Config::DB_Instruction_Binary);
         },
         {{0, false}}},
        {"offline: the work order is still to be checked", false, false},
        {"offline: a step already on its way, sent again", false, true, {}, {}, {}, {{0}, {0, false}}},
        {"offline: two steps stored in a row", false, true, {}, {}, {}, {{0}, {1}}},
        {"offline: the same step stored twice", false, true, {}, {}, {}, {{0}, {0}}},
        {"online: header and groups sent", true, true, {}, answered},
        {"online: header unsent", true, true, {}, answered, unsent("DO_OC_Report_Header")},
        {"online: header and groups unsent",
         true,
         true,
         {},
         answered,
         unsent("DO_OC_Report_Header DO_OC_Report_Group")},
        {"online: groups unsent", true, true, {}, answered, unsent("DO_OC_Report_Group")},
        {"online: header on its way", true, true, hold(OC_Create_Multiple_Report_Header)},
        {"online: groups on their way", true, true, hold(OC_Create_Multiple_Report_Group)},
        {"online: the work order is being checked", true, false, hold(OC_OT_Validation)},
        {"online: the image of the step before on its way", true, true, hold(OC_Create_Binary_Raw), {}, {}, {{0}, {1}}},
        {"online: two steps in a row, their answers held",
         true,
         true,
         {},
         [](Operation_Upload& test) {
             // The drain comes first so that headers and groups are acknowledged; after it only
             // the answers to the steps are kept back.
             test.drain();
             test.backend.set_fault(OC_Create_Multiple_Report_Row, Fault::hold_answer().always());
         },
         {},
         {{0}, {1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device.set_online(c.online);
        // The step of one report goes by the narrowed send, that of its twin by the whole send.
        if (c.before)
            c.before(*this);
        QString reports[2];
        // Both reports are created under the same conditions before anything is stored, so any
        // difference between their requests comes from the way of sending.
        for (QString& report : reports)
            report = create(valid_order, c.picked);
        if (c.after)
            c.after(*this);
        if (c.prepare)
            for (const QString& report : reports)
                c.prepare(report);
        const auto& [narrowed, whole] = reports;
        // Rises with each store and goes into the texts and the image, so that storing the same
        // step twice gives different content.
        int n = 0;
        for (const Store& store : c.stores) {
            const QString step = steps_of(narrowed)[size_t(store.step)].report_row_uid;
            const QString twin = steps_of(whole)[size_t(store.step)].report_row_uid;
            if (store.answered)
                for (const QString& answered : {step, twin})
                    answer_step(answered, n, store.image);
            // The narrowed send runs first. The whole send covers both reports, so in the other
            // order it would already have queued this step.
            const QStringList of_step =
                Step_Queue(step).described(queued_by([&] { IH_OC_Sender::Instance().Send_Step_OC(step); }));
            const Requests all = queued_by([] { IH_OC_Sender::Instance().Send_All_OC(); });
            // Compares path, content and blockers of the requests, line by line and in the order
            // they were queued.
            EXPECT_EQ(of_step.join("\n"), Step_Queue(twin).described(all).join("\n")) << "store " << n;
            // The whole send must find nothing of the first step left to queue; otherwise the
            // narrowed send would have missed part of it, or its work would go out twice.
            EXPECT_EQ(Step_Queue(step).described(all), QStringList()) << "left for the whole send, store " << n;
            ++n;
        }
        // The faults go first, so that nothing released is held again, and the queue is emptied
        // before the server lets go of what it holds. Requests left over would otherwise enter the
        // comparison of the next case.
        backend.clear_faults();
        Request_Manager::Instance().Clear_Request_Dictionary();
        backend.release();
        for (const QString& report : reports)
            DAO_OC::Delete_OC_By_Report_Header_Uid(report);
        // Unsent images live in a database of their own, and any that remained would be picked up
        // by the whole send of the next case.
        operation_files_db().Execute("DELETE FROM DO_Binary WHERE Pending = 1");
    }
}

} // namespace
