/*
 * Holds the user on a checklist of tools until it is complete. On start the tools of the open
 * report's template are put in the list; each cell writes its tick into its row, and continuing
 * reads those rows back from the list, so the screen keeps no ticks of its own.
 */
#include "screens/operations/epis/sh_oc_loto_tool.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/words.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "screens/operations/epis/slch_oc_loto_tool.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

void log_reports(const QString& text) {
    Debug_Handler::Debug_Message_Show(
        "OC" + text + QString::number(DAO_OC_Report_Header::Select_Report_Headers().size()), Shared::modules::OC);
}

} // namespace

SH_OC_Loto_Tool::SH_OC_Loto_Tool() {
    pnl_Scroll.add_cell<SLCH_OC_Loto_Tool>(SLCH_OC_Loto_Tool::qml);
}

void SH_OC_Loto_Tool::_Default_Values() {
    log_reports("-Reportes en la pantalla de epis: ");
    txt_OC_Error_EPIS.hide();
    // Without an open report the title and the list are left as they are.
    const auto& open = Shared::Actual_Report_Header;
    if (!open)
        return;
    txt_Report.set_text(open->report_header_name);
    pnl_Scroll.Add(DAO_OC_Loto_Tool::Select_VDO_Loto_Tool_By_Header_Uid(open->template_header_uid));
}

void SH_OC_Loto_Tool::Btn_Continue_OnClick() {
    log_reports("-Reportes antes de pulsar en continuar en las epis: ");
    const auto tools = pnl_Scroll.Get_Data<VDO_OC_Loto_Tool>();
    // One unticked row is enough to stay here with the warning: ticks of yes, yes, no do not pass.
    // An empty list does, since there is nothing unticked in it.
    if (std::ranges::any_of(tools, [](const auto& tool) { return !tool->selected; })) {
        Pop_Up_Handler::Create_Extended_Comment(word("txt_Alert_Pop_Up"), word("txt_SelectableToolsError"))
            ->mark_as(Dialog_Mark::warning);
        return;
    }
    Navigation::To_Next_Scene_Whitout_Tracking(App_Config::OC_Pasos);
}

void SH_OC_Loto_Tool::Btn_Cancel_OnClick() {
    // Both flags are static and are set before the scene change, so their values are in place when
    // the previous scene takes over.
    Navigation::from_OC_To_Inprogress = true;
    Navigation::from_OC_To_Sent = false;
    Navigation::To_Previous_Scene();
}
