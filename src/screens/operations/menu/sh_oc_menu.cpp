/*
 * Prepares the operations menu each time its scene starts and joins the filter to the lists it
 * narrows. Start clears what an earlier report left in Shared, wires the filter and opens the
 * first tab. From then on the menu's signals drive the filter, and the filter hands the rows that
 * pass back to the menu. The static functions hold no state: cells and OC_Menu_Actions call them
 * to learn what is on the device and to show a template's details.
 */
#include "screens/operations/menu/sh_oc_menu.h"

#include "core/log.h"
#include "core/owned.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "net/users/dao_user_auth.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/documents/open_repository.h"
#include "screens/operations/menu/menu_rules.h"
#include "ui/dialogs/gh_popup_info.h"
#include "ui/filters/structure_filter.h"
#include "ui/scenes/navigation.h"

void SH_OC_Menu::Start() {
    // A report that was being worked on is no longer.
    Shared::Actual_Deployment_Filter_From_Steps.reset();
    Shared::Actual_Machine_Filter_From_Steps.reset();
    Shared::From_APP_To_Pending_Jobs = false;

    // A selection made in another module does not carry over.
    Structure_Filter::clear();
    // Has to come before open_first_tab, so that the fills and signal connections are in place
    // when the first tab is opened.
    attach_filter();
    // Read once per entry and kept in Shared, where resuming a report looks it up to decide
    // whether to validate the work order.
    Shared::full_Service_Rol = full_service_user();
    Debug_Handler::Debug_Message_Show("OC-Reporstes al entrar el menu de OC: " +
                                          QString::number(DAO_OC_Report_Header::Count_Report_Headers()),
                                      Shared::modules::OC);
    Data_Sync_Manager::Instance().Remove_Observer();
    menu.open_first_tab();
    Navigation::Set_Tracker_If_Starts_In_App();
    Navigation::from_Pending_Jobs = false;
}

/// The filter hands the rows that pass to the menu's fills, and follows the menu's tab.
void SH_OC_Menu::attach_filter() {
    filter.keep_structure();
    filter.Init({.Update_OC_Template_Header_List = owned(&menu, &GH_OC_Menu::Update_OC_Template_Header_List),
                 .Update_OC_Report_Header_List_In_Progress =
                     owned(&menu, &GH_OC_Menu::Update_OC_Report_Header_List_In_Progress),
                 .Update_OC_Report_Header_List_Sent = owned(&menu, &GH_OC_Menu::Update_OC_Report_Header_List_Sent),
                 .Reset_Filters_Data = owned(&menu, &GH_OC_Menu::Reset_Filters_Data)});
    // The menu is given functions rather than values, so each call asks the filter for its present
    // state.
    menu.follow_filter([this] { return filter.in_force(); },
                       [this](const DO_OC_Report_Header& report) { return filter.lets_in_sent(report); });
    connect(&menu, &GH_OC_Menu::tab_selected, this, [this](GH_OC_Menu::Tab tab) {
        // The type is set first, so that the values are reset with the new tab already in force.
        filter.Set_Critical_Operations_Type(tab);
        filter.Reset_Filters_Values();
    });
    connect(&menu, &GH_OC_Menu::filter_wanted, &filter, &GH_Filter_OC::Open_Filters_PopUp);
    connect(&menu, &GH_OC_Menu::side_menu_toggled, this,
            [this](bool shown, int count) { filter.Disable_Enable_Img_Ball(!shown, count); });
}

bool SH_OC_Menu::full_service_user() {
    const auto user = DAO_User_Auth::Instance().User();
    // Both codes must stand in the same granted entry; the module in one entry and the role in
    // another do not count. Nobody signed in gives false.
    return user && std::ranges::any_of(user->Modulos, [](const DO_User_Auth::Modulo& granted) {
               return granted.CodigoModulo == App_Config::codigo_Modulo &&
                      granted.CodigoRol == App_Config::rol_Full_Service;
           });
}

// Asked by OC_Menu_Actions::start and by the cloud image of the template's cell, so a cell without
// the cloud is not refused for its template.
bool SH_OC_Menu::Is_OC_Downloaded(const QString& template_header_uid) {
    return DAO_OC::Template_Downloaded(template_header_uid);
}

// Resuming asks this instead of Is_OC_Downloaded; a refusal offers the templates download.
bool SH_OC_Menu::Is_OC_Inprogress_EPI_Downloaded(const QString& template_header_uid) {
    return DAO_OC::Template_Tools_Downloaded(template_header_uid);
}

bool SH_OC_Menu::Is_OC_Downloaded_Report_Header_Images(const QString& report_header_uid) {
    return DAO_OC::Report_Illustrations_Downloaded(report_header_uid);
}

// The last check of a resume, made after the document's; like the images check, its refusal offers
// the download of reports in progress.
bool SH_OC_Menu::Is_OC_Inprogress_Downloaded(const QString& report_header_uid) {
    return DAO_OC::Report_Photos_Downloaded(report_header_uid);
}

void SH_OC_Menu::Open_Document(int repository_id) {
    DAO_KEL_repository::Open_Repository(DAO_KEL_repository::Select_Repository_By_Id(repository_id));
}

void SH_OC_Menu::Show_Steps_Info(const QString& template_header_uid) {
    const auto chosen = DAO_OC_Template_Header::Select_Template_Header_By_Uid(template_header_uid);
    if (!chosen)
        return;
    std::vector<OC_Menu_Rules::Template_Group_Steps> groups;
    for (const DO_OC_Template_Group& group :
         DAO_OC_Template_Group::Select_Template_Groups_By_Template_Header_Uid(template_header_uid))
        groups.push_back({group.template_group_description,
                          DAO_OC_Template_Row::Select_Template_Rows_By_Template_Header_Uid_And_Group_Uid(
                              template_header_uid, group.template_group_uid)});
    // A template named "A" with version "3" is titled "A (v. 3)". A group without steps still
    // appears, with its description alone.
    GH_PopUp_Info::Open_PopUp_Info(chosen->template_header_name + " (v. " + chosen->template_header_version + ")",
                                   OC_Menu_Rules::steps_text(groups));
}

void SH_OC_Menu::Show_Version_Info(const QString& template_header_uid) {
    const auto chosen = DAO_OC_Template_Header::Select_Template_Header_By_Uid(template_header_uid);
    if (chosen)
        GH_PopUp_Info::Open_PopUp_Info(chosen->template_header_name + ". " + word("txt_Changes") + ":",
                                       chosen->template_header_version);
}
