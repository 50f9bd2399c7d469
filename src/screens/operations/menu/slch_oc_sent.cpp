/*
 * Fills the cell of a finished report from its stored row and passes the bin on to
 * OC_Menu_Actions, which asks before removing. Set_Data must run before the bin is clicked.
 */
#include "screens/operations/menu/slch_oc_sent.h"

#include "core/words.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "screens/operations/menu/menu_actions.h"
#include "ui/theme/theme.h"

void SLCH_OC_Sent::Set_Data(const std::shared_ptr<DO_OC_Report_Header>& report) {
    data_ = report;
    // The stored report as it stands now; the list's copy may be older than the last acknowledgement.
    const auto stored = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report->report_header_uid);
    const DO_OC_Report_Header& shown = stored ? *stored : *report;

    txt_Start_Date.set_text(OC_Menu_Actions::local_date(shown.report_header_start_date));
    txt_Finish_Date.set_text(OC_Menu_Actions::local_date(shown.report_header_end_date));
    txt_Description.set_text(shown.report_header_name);
    // Trimming drops the joining space when either name is missing, and leaves an empty text when
    // both are.
    txt_Deplyment_Machine.set_text(
        (OC_Menu_Actions::wind_farm_name(shown) + ' ' + OC_Menu_Actions::turbine_name(shown)).trimmed());

    const bool sent = DAO_OC::Is_Fully_Sent(shown);
    txt_Sent.set_text(word(sent ? "txt_Si" : "txt_No"));
    txt_Sent.set_symbol(sent ? "cloud_done" : "cloud_upload");
    // Asked separately from the sent mark, so the cloud symbol does not decide whether the bin
    // shows.
    btn_Bin.set_visible(DAO_OC::Is_Deletable(shown));

    const bool waiting = shown.wo_validated == DO_OC_Report_Header::waiting;
    txt_Warning.set_text(waiting ? word("txt_OT_Waiting_Validate") : QString());
    // Set both ways, so filling the cell again clears an earlier warning.
    txt_Warning.set_visible(waiting);

    // Any status other than Finished_No_OK is shown as finished well.
    const bool ok = shown.report_status_uid != Shared::Report_Status_Finished_No_OK;
    txt_Realizado.set_text(word(ok ? "txt_Finished_OK" : "txt_Finished_No_OK"));
    txt_Realizado.set_colour(ok ? Theme::success : Theme::accent);
}

void SLCH_OC_Sent::Btn_Bin_OnClick() {
    OC_Menu_Actions::remove_sent(*menu_, data_->report_header_uid);
}
