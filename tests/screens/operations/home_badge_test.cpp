/*
 * Compares two counts over the same stored reports: the badge on the home tile and the one of the
 * operations menu. Each case leaves a single report in the table, so either count can only be 0 or
 * 1.
 */
#include "core/shared.h"
#include "modules/assets/module.h"
#include "modules/documents/module.h"
#include "modules/operations/module.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/rows/report_rows.h"
#include "modules/pending_jobs/module.h"
#include "screens/operations/menu/module.h"
#include "screens/shell/waiting_work.h"
#include "support/db/test_database.h"

namespace {

// The install functions are handed to the base so that the modules behind both counts are in place
// before a test runs.
struct Home_Badge : Database_Test {
    Home_Badge()
        : Database_Test(
              {install_assets, install_documents, install_pending_jobs, install_operations, install_operations_menu}) {}
};

// The home screen's tile counts the lock-outs under way; the operations menu also alerts of the finished ones that a
// refused work order sends back to be mended.
TEST_F(Home_Badge, counts_the_reports_under_way_and_the_menu_also_the_refused_finished_ones) {
    using enum DO_OC_Report_Header::Work_Order_Check;
    // A report under way counts in both places whatever its work order says. A finished one counts
    // only in the menu, and only when the order is invalid; validated or waiting gives 0.
    const struct {
        QString status;
        int wo_validated;
        int on_home, in_menu;
    } cases[] = {
        {Shared::Report_Status_Commissioning, validated, 1, 1}, {Shared::Report_Status_Discharge, invalid, 1, 1},
        {Shared::Report_Status_Finished_OK, invalid, 0, 1},     {Shared::Report_Status_Finished_No_OK, invalid, 0, 1},
        {Shared::Report_Status_Finished_OK, validated, 0, 0},   {Shared::Report_Status_Finished_No_OK, waiting, 0, 0},
    };
    for (const auto& [status, wo_validated, on_home, in_menu] : cases) {
        SCOPED_TRACE(status.toStdString() + " " + std::to_string(wo_validated));
        // Both counts run over the whole table, so the report of the case before has to go first.
        operations_db().Execute("DELETE FROM DO_OC_Report_Header");
        DO_OC_Report_Header header;
        header.report_header_uid = "R1";
        header.report_status_uid = status;
        header.wo_validated = wo_validated;
        operations_db().Insert(header);
        EXPECT_EQ(Waiting_Work::badge_count(Menu_Entry::operations), on_home);
        EXPECT_EQ(DAO_OC::Count_In_Progress(), in_menu);
    }
}

} // namespace
