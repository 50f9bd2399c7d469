/*
 * Shows the support requests in two tabs, open and sent, and leads to the form. Start picks the
 * tab, and show_tab resets the filters and reloads the list. Each reload queries by the structure
 * selection, narrows the result to the tab in tab_ and ends in Update_List_SAT, which builds the
 * rows and the total; accepting the filter bar adds its own conditions on the way.
 */
#include "screens/support/list/gh_sat_menu.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/words.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/support/queries/dao_sat.h"
#include "modules/support/rules/sat_lists.h"
#include "modules/support/shared_sat.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/notifications/gh_notificacion_panel.h"
#include "screens/support/list/slch_sat_closed.h"
#include "screens/support/list/slch_sat_open.h"
#include "ui/scenes/navigation.h"

#include <QSet>

namespace {

QVariantMap structure_selection() {
    QVariantMap selection;
    for (const auto& [level, id] : Item_Filter_Manager::Filters)
        selection.insert(level_name(level), id);
    return selection;
}

GH_SAT_Menu::Requests of_tab(const GH_SAT_Menu::Requests& requests, Shared::SAT_Type type) {
    // Any type other than open gets the sent tab.
    return type == Shared::SAT_Type::open ? SAT_Lists::open_tab(requests) : SAT_Lists::sent_tab(requests);
}

} // namespace

GH_SAT_Menu::GH_SAT_Menu() {
    pnl_Scroll_SAT.add_cell<SLCH_SAT_Open>("Support/SatOpenCell.qml", this);
    pnl_Scroll_SAT.add_cell<SLCH_SAT_Closed>("Support/SatSentCell.qml", this);
    txt_Nuevo_SAT.set_enabled(form_installed());

    connect(&filter, &Filter_Bar::accepted, this, &GH_SAT_Menu::show_filtered);
    connect(&filter, &Filter_Bar::deleted, this, &GH_SAT_Menu::Reset_SAT_List);
}

void GH_SAT_Menu::Start() {
    Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::SAT_Menu, Shared::modules::ALM);
    Navigation::Set_Tracker_If_Starts_In_App();
    Data_Sync_Manager::Instance().Remove_Observer();
    GH_Notificacion_Panel::announce_over(this);

    filter.keep_structure();
    // The flag works once: it is cleared here, so the next opening shows the sent tab unless it
    // has been set again.
    if (Shared::from_Cancel) {
        Shared::from_Cancel = false;
        txt_En_Curso.Click();
        show_tab(Shared::SAT_Type::open);
    } else {
        txt_Solicitud_Enviada.Click();
        show_tab(Shared::SAT_Type::close);
    }
}

void GH_SAT_Menu::show_tab(Shared::SAT_Type type) {
    // Set before the reload at the end, because Reset_SAT_List reads tab_ to choose the requests.
    tab_ = type;
    Shared::sat_Type = type;
    filter.Reset_Filters_Values();
    header.path.Change_SAT_Path();
    Reset_SAT_List();
}

void GH_SAT_Menu::Reset_SAT_List() {
    Update_List_SAT(of_tab(DAO_SAT::Select_Filter_All_SAT(structure_selection()), tab_), tab_);
}

/// The filtered list keeps the order of the query, in either tab.
void GH_SAT_Menu::show_filtered() {
    const Requests requests = DAO_SAT::Select_Filter_All_SAT(structure_selection());
    // The tab's list serves only as a set of uids, and the rows are taken from the query's own
    // result. If the query gives A, B, C and the tab holds C, A, the list shows A, C.
    QSet<QString> in_tab;
    for (const auto& request : of_tab(requests, tab_))
        in_tab.insert(request->Report_uid);

    const SAT_Lists::Conditions conditions = GH_Advanced_Filters_SAT::conditions(filter.fields());
    Requests shown;
    for (const auto& request : requests)
        if (in_tab.contains(request->Report_uid) && SAT_Lists::passes(*request, conditions))
            shown.push_back(request);
    Update_List_SAT(shown, tab_);
}

void GH_SAT_Menu::Update_List_SAT(const Requests& requests, Shared::SAT_Type type) {
    std::vector<std::shared_ptr<IListable2>> rows;
    rows.reserve(requests.size());
    for (const auto& request : requests) {
        // A sent request whose Disable_pending_send is not 0 gets no row. The total below counts
        // rows, not requests: five sent requests with one of them left out give 4.
        if (type == Shared::SAT_Type::open)
            rows.push_back(std::make_shared<DO_SAT_Open>(*request));
        else if (request->Disable_pending_send == 0)
            rows.push_back(std::make_shared<DO_SAT_Close>(*request));
    }
    pnl_Scroll_SAT.Clear();
    pnl_Scroll_SAT.Add(rows);
    // Tells a filter that matches nothing apart from a tab that has no requests.
    pnl_Scroll_SAT.set_text(filter.in_force() ? word("txt_Filter_No_Match") : word("txt_SAT_None"));
    txt_Total_SAT.set_text(word("txt_Total") + QString::number(rows.size()));
}

void GH_SAT_Menu::Remove_SAT_From_Scroll(const QString& report_uid) {
    pnl_Scroll_SAT.Delete(report_uid);
    if (tab_ == Shared::SAT_Type::open)
        txt_Total_SAT.set_text(word("txt_Total") + QString::number(pnl_Scroll_SAT.Get_Data_Count()));
}

void GH_SAT_Menu::btn_Nuevo_SAT_Click() {
    open_form(nullptr);
}

void GH_SAT_Menu::btn_Volver() {
    Navigation::To_Previous_Scene();
}

bool GH_SAT_Menu::form_installed() {
    return Navigation::is_installed(App_Config::SAT_Campos);
}

void GH_SAT_Menu::open_form(std::shared_ptr<DO_SAT> request) {
    // Checked here as well as on the button, so a call from elsewhere does not lead to a scene
    // that is not installed.
    if (!form_installed())
        return;
    // Set before the change of scene, so that the request is in place when the form starts. A null
    // one, as the button for a new request passes, also clears the request left from an earlier
    // visit.
    Shared::SAT = std::move(request);
    Navigation::To_Next_Scene(App_Config::SAT_Campos);
}
