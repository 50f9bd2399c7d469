// What pending jobs learn of the device's critical-operation reports.
#include "modules/assets/module.h"
#include "modules/checklists/module.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/documents/module.h"
#include "modules/operations/module.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/upload/operation_work.h"
#include "modules/pending_jobs/module.h"
#include "screens/operations/stored_reports.h"
#include "support/session/test_session.h"
#include "sync/module.h"

namespace {

// A device that has downloaded everything from the test backend and then gone offline, so what the
// tests create afterwards stays local.
struct Reports_For_Jobs : testing::Test, Test_Session {
    Reports_For_Jobs()
        : Test_Session({.modules = {install_sync, install_assets, install_documents, install_pending_jobs,
                                    install_checklists, install_operations}}) {
        download_all();
        drain();
        device.set_online(false);
    }

    // Takes turbine and wind farm from the same backend row, so the two agree. The result is the
    // uid of the new report.
    QString create(const nlohmann::json& machine, const QString& workorder_code) {
        return Operation_Work::create({.template_header_uid = template_uid,
                                       .deployment_uid = machine["deployment_uid"].get<QString>(),
                                       .machine_uid = machine["machine_uid"].get<QString>(),
                                       .workorder_code = workorder_code,
                                       .explanation = "Cambio del transformador",
                                       .technician = "Ferrer, Lucía (LFERRER)",
                                       .supervisor = "Navarro, Elena (ENAVARRO)"});
    }

    // Initialised before the constructor body runs, thus before the download. That works because
    // the uid is read from the backend's rows, not from the device's database.
    const QString template_uid = backend.rows("oc_templates")[0]["template_header_uid"].get<QString>();
    const Stored_Reports reports;
};

TEST_F(Reports_For_Jobs, a_step_its_work_order_and_the_open_report_lead_to_the_report_as_stored_now) {
    // The download may already have brought reports, so the test counts from what is there instead
    // of from zero.
    const int before = reports.count();
    const QString first = create(backend.rows("machines")[0], "4200001");
    const QString second = create(backend.rows("machines")[1], "4200002");
    EXPECT_EQ(reports.count(), before + 2);
    EXPECT_EQ(reports.reports().size(), size_t(before + 2));
    EXPECT_FALSE(reports.open_report());

    // The scene's copy is older than the row: a job takes the turbine that the report has now.
    Shared::Actual_Report_Header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(second);
    // Changes the stored row alone and leaves the shared copy with the old code. The new code in
    // the answer shows that the copy serves to identify the report, whose data are then read from
    // the database.
    operations_db().Table<DO_OC_Report_Header>().Where_Key(second).Set("workorder_code = ?", "0004200009");
    ASSERT_TRUE(reports.open_report());
    EXPECT_EQ(reports.open_report()->workorder_code, "0004200009");
    EXPECT_EQ(reports.open_report()->machine_uid, backend.rows("machines")[1]["machine_uid"].get<QString>());
    // The open report is shared state outside the fixture, so the test clears it itself.
    Shared::Actual_Report_Header.reset();

    const auto steps = DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(first);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(reports.report_of_row(steps.back().report_row_uid)->report_header_uid, first);
    EXPECT_FALSE(reports.report_of_row("no such step"));
    // The code is read back from the stored row, not repeated as it was typed. An empty code,
    // below, leads to no report.
    EXPECT_EQ(reports.report_of_work_order(DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(first)->workorder_code)
                  ->report_header_uid,
              first);
    EXPECT_FALSE(reports.report_of_work_order(""));
}

TEST_F(Reports_For_Jobs, a_template_proposes_its_classifications_and_work_orders_are_found_by_status_alone) {
    const auto proposed = reports.classifications(template_uid);
    ASSERT_FALSE(proposed.empty());
    EXPECT_FALSE(proposed.front().classification.isEmpty());
    EXPECT_TRUE(reports.classifications("no such template").empty());

    DO_OT order;
    order.workorder_code = "0004200077";
    order.workorderid = "990077";
    order.status = "EnCurso";
    database(App_Config::DB_KEL).InsertOrReplace(order);
    // The search ignores case, as "ENCURSO" finds "EnCurso", and answers with the workorderid, not
    // with the code. The same status asked with false finds nothing.
    EXPECT_EQ(reports.work_order_ids(true, "ENCURSO"), QStringList{"990077"});
    EXPECT_TRUE(reports.work_order_ids(false, "ENCURSO").isEmpty()) << "the device keeps no type";
}

} // namespace
