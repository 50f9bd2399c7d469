/*
 * Fills the cell of a report under way and passes its two buttons on to OC_Menu_Actions. Set_Data
 * has to come before any click, since both handlers dereference the report it keeps.
 */
#include "screens/operations/menu/slch_oc_inprogress.h"

#include "core/words.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "screens/operations/menu/menu_actions.h"
#include "screens/operations/menu/menu_rules.h"

void SLCH_OC_InProgress::Set_Data(const std::shared_ptr<VDO_OC_Report_Header>& report) {
    data_ = report;
    // Where the report stands is read for the cells shown alone, so that a long list costs no more to open.
    const auto view = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Vdo(report->report_header_uid);
    // Status and progress come from the fresh view, or from the list's row when there is none; the
    // other labels use the list's row.
    const VDO_OC_Report_Header& shown = view ? *view : *report;
    txt_Status.set_text(shown.report_group_description);
    const auto progress =
        OC_Menu_Rules::progress(shown, DAO_OC_Report_Row::Count_Completed_Rows(report->report_header_uid));
    // With 8 of 8 steps completed there is no progress, and the work-order text takes its place.
    txt_Steps_Completed.set_text(progress ? *progress : word("txt_OT_Not_Validated"));
    txt_Deployment.set_text(OC_Menu_Actions::wind_farm_name(*report));
    txt_Machine.set_text(OC_Menu_Actions::turbine_name(*report));
    txt_Maneuver.set_text(report->report_header_name);
    txt_Date.set_text(OC_Menu_Actions::local_date(report->report_header_start_date));
}

void SLCH_OC_InProgress::Btn_InProgress_OnClick() {
    OC_Menu_Actions::resume(data_->report_header_uid);
}

void SLCH_OC_InProgress::Btn_Bin_OnClick() {
    OC_Menu_Actions::cancel(*menu_, data_->report_header_uid);
}
