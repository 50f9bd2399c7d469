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
#include "modules/operations/upload/work_order_check.h"
#include "modules/pending_jobs/module.h"
#include "net/endpoints.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "support/session/test_session.h"
#include "sync/binaries/dao_binary.h"
#include "sync/module.h"

using namespace Server_Config;
using namespace std::chrono_literals;

namespace {

const QString valid_order = "4200001";

/// Lucía, signed in, with everything downloaded.
struct Operation_Upload : testing::Test, Test_Session {
    Operation_Upload()
        : Test_Session({.modules = {install_sync, install_assets, install_documents, install_pending_jobs,
                                    install_checklists, install_operations}}) {
        download_all();
        drain();
        backend.clear_journal();
    }

    /// A report of the first template, on the turbine whose work orders the server knows.
    QString create(const QString& workorder_code = valid_order) {
        const auto machine = backend.rows("machines")[0];
        QString template_uid;
        for (const auto& row : backend.rows("oc_templates"))
            if (row["epi_validation"].get<bool>())
                template_uid = row["template_header_uid"].get<QString>();
        return Operation_Work::create({.template_header_uid = template_uid,
                                       .deployment_uid = machine["deployment_uid"].get<QString>(),
                                       .machine_uid = machine["machine_uid"].get<QString>(),
                                       .workorder_code = workorder_code,
                                       .explanation = "Cambio del transformador",
                                       .technician = "Ferrer, Lucía (LFERRER)",
                                       .supervisor = "Navarro, Elena (ENAVARRO)"});
    }
    static Report_Rows steps_of(const QString& report) {
        return DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report);
    }
    static int unsent() { return IH_OC_Sender::Counter_OC_Requests(); }
    static QByteArray image(int n) { return QByteArray("photo " + QByteArray::number(n)).toBase64(); }

    /// Every step done, each with an image, but the given one, which is not.
    static void walk(const QString& report, int not_done = -1) {
        int n = 0;
        for (const DO_OC_Report_Row& step : steps_of(report)) {
            Operation_Work::Step_Outcome outcome{.done = n != not_done, .comment = "Falta la llave", .image = image(n)};
            Operation_Work::store_step(step.report_row_uid, outcome);
            ++n;
        }
        Operation_Work::finish(report);
    }

    void reconnect() {
        device.set_online(true);
        device.clock().advance(6s);
    }
    void resend() {
        Unsent::send_all(Shared::modules::OC, Send_Occasion::resend);
        drain();
    }
    void resend_until_sent() {
        for (int round = 0; round < 6 && unsent() > 0; ++round)
            resend();
    }

    nlohmann::json server_report(const QString& uid) { return backend.row("oc_reports", "report_header_uid", uid); }
};

TEST_F(Operation_Upload, a_report_made_offline_reaches_the_server_whole_once_the_device_is_back) {
    device.set_online(false);
    const QString report = create();
    walk(report, 2);
    EXPECT_GT(unsent(), 0);
    restart();
    sign_in();
    reconnect();
    resend_until_sent();

    EXPECT_EQ(unsent(), 0);
    const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
    ASSERT_TRUE(header);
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
    backend.set_fault(OC_Create_Multiple_Report_Row, Fault::hold_answer());
    Operation_Work::store_step(step, {.done = false, .comment = "Primera"});
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    Operation_Work::store_step(step, {.done = false, .comment = "Segunda"});
    backend.release();
    drain();
    resend_until_sent();
    EXPECT_FALSE(DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step)->pending);
    EXPECT_EQ(backend.row("oc_report_rows", "report_row_uid", step)["report_row_comment"], "Segunda");
}

TEST_F(Operation_Upload, an_image_that_the_server_renames_keeps_its_step_and_its_record) {
    backend.put("oc_settings", {{"name", "rekey_images"}, {"on", true}});
    const QString report = create();
    drain();
    const QString step = steps_of(report)[0].report_row_uid;
    Operation_Work::store_step(step, {.image = image(7)});
    const QString local = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step)->photo_uid;
    resend_until_sent();

    const QString renamed = local + "-S";
    EXPECT_EQ(DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(step)->photo_uid, renamed);
    EXPECT_TRUE(DAO_Binary::Has_Binary(renamed, App_Config::DB_Instruction_Binary));
    EXPECT_FALSE(DAO_Binary::Has_Binary(local, App_Config::DB_Instruction_Binary));
    EXPECT_FALSE(DAO_OC_Report_Row_Photo::Select_Report_Row_Photo_By_Binary_Uid(local));
    EXPECT_FALSE(DAO_OC_Report_Row_Photo::Select_Report_Row_Photo_By_Binary_Uid(renamed)->pending);
    EXPECT_EQ(backend.row("oc_report_rows", "report_row_uid", step)["photo_uid"], renamed.toStdString());
    EXPECT_EQ(backend.row("oc_report_photos", "binary_uid", renamed)["report_row_uid"], step.toStdString());
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Operation_Upload, a_failed_image_waits_for_the_next_resend) {
    const QString report = create();
    drain();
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
    for (const Case& c : cases) {
        const QString report = create(c.typed);
        resend_until_sent();
        const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report);
        EXPECT_EQ(header->wo_validated, c.wo_validated) << c.typed.toStdString();
        EXPECT_EQ(header->validation_state, c.state) << c.typed.toStdString();
        EXPECT_EQ(server_report(report)["wo_validated"], c.wo_validated) << c.typed.toStdString();
        EXPECT_FALSE(header->pending);
    }
}

TEST_F(Operation_Upload, a_refused_work_order_reopens_a_finished_report_and_a_late_answer_changes_nothing) {
    device.set_online(false);
    const QString refused = create("4200007");
    walk(refused);
    reconnect();
    resend_until_sent();
    const auto reopened = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(refused);
    EXPECT_EQ(reopened->report_status_uid, Shared::Report_Status_Commissioning);
    EXPECT_EQ(reopened->wo_validated, 0);
    EXPECT_EQ(server_report(refused)["report_status_uid"], Shared::Report_Status_Commissioning.toStdString());

    // The technician types another number while the check of the first is out.
    backend.set_fault(OC_OT_Validation, Fault::hold_answer());
    const QString report = create("9999999");
    ASSERT_TRUE(eventually([&] { return backend.held() >= 1; }));
    operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set("workorder_code = '0004200001', pending = 1");
    backend.release();
    drain();
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->wo_validated, 2);
    resend_until_sent();
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->validation_state, "CORRECT");
}

TEST_F(Operation_Upload, a_check_that_maximo_does_not_answer_in_time_is_made_again) {
    backend.set_fault(OC_OT_Validation, Fault::hold());
    const QString report = create();
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    device.clock().advance(Work_Order_Check::time_out + 1s);
    ASSERT_TRUE(
        eventually([&] { return DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->wo_validated == 3; }));
    backend.release();
    drain();
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->validation_state, "ERROR_NO_CONTROLED");
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->wo_validated, 3);
    operations_db().Table<DO_OC_Report_Header>().Where_Key(report).Set("pending = 1");
    resend_until_sent();
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->validation_state, "CORRECT");
}

TEST_F(Operation_Upload, the_next_user_first_sends_the_reports_under_the_previous_ones_name) {
    device.set_online(false);
    const QString report = create();
    walk(report);
    restart();
    device.set_online(true);
    backend.set_fault(OC_Create_Multiple_Report_Row, Fault::hold());
    begin_login(Users::marcos);
    ASSERT_TRUE(eventually([&] { return backend.held() == 1; }));
    EXPECT_TRUE(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)) << "the device is reset only afterwards";
    backend.release();
    ASSERT_TRUE(await_login().next);
    drain();

    const auto stored = server_report(report);
    EXPECT_EQ(stored["user_uid"], "lferrer");
    EXPECT_EQ(stored["report_status_uid"], Shared::Report_Status_Finished_OK.toStdString());
    EXPECT_EQ(int(backend.requests(OC_Create_Binary_Raw).size()), int(backend.rows("oc_images").size()));
    for (const Received_Request& request : backend.requests())
        if (request.path.startsWith("kel/instruction/"))
            EXPECT_FALSE(request.body.toLower().contains(Users::marcos.alias.toUtf8())) << request.body.toStdString();
    EXPECT_EQ(unsent(), 0);
}

TEST_F(Operation_Upload, a_full_service_user_needs_no_check) {
    Shared::full_Service_Rol = true;
    const QString report = create("9999999");
    resend_until_sent();
    EXPECT_EQ(backend.count(OC_OT_Validation), 0);
    EXPECT_EQ(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report)->validation_state, "FULL_SERVICE_ROL");
    EXPECT_EQ(unsent(), 0);
}

} // namespace
