/*
 * Runs the checklist menu scene. Start() clears what earlier scenes left in shared state, connects
 * the transfers and the filter bar, and then fills the list for the first time. The list is filled
 * in two ways, by Calculate_Percentage() for the full list and by show_filtered() for an accepted
 * filter; both pass the stored headers through still_to_do() and tell the menu whether a filter is
 * in force. Later changes arrive as signals: those about one checklist go straight to the menu,
 * while a new list or new master data reloads the scene.
 */
#include "screens/checklists/menu/sh_checklist_menu.h"

#include "core/log.h"
#include "core/shared.h"
#include "modules/assets/download/data_sync_kel.h"
#include "modules/checklists/download/data_sync_cld.h"
#include "modules/checklists/download/data_sync_one_cld.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/completion.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/upload/ih_checklist_sender.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/download/maximo_master_manager.h"
#include "net/users/dao_user_auth.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "screens/notifications/gh_notificacion_panel.h"
#include "sync/download/sync_manager.h"
#include "ui/scenes/navigation.h"
#include "ui/scenes/stage.h"

namespace {

/// The device may also hold checklists that it is about to delete: another user's, the closed and the suspended.
Answer_Headers still_to_do(Answer_Headers headers) {
    // The alias is read once for the whole pass and kept in the lambda.
    std::erase_if(headers, [user = DAO_User_Auth::alias()](const DO_CLD_Answer_Header& header) {
        // A true is_pending() removes the header. Of three headers, one pending, one of another
        // user and one that is neither, the last alone stays.
        return header.is_pending() || header.User_uid != user;
    });
    return headers;
}

// Has to run before the rest of Start(), so that the position and the route flags of an earlier
// visit do not carry over into this one.
void reset_shared_state() {
    forget_open_checklist();
    Shared::Pnl_Content_Y_Position = 0;
    Shared::From_APP_To_Pending_Jobs = false;
    Shared::From_Pending_Jobs = false;
    Navigation::from_Pending_Jobs = false;
}

// A download may end while the stage is already loading a scene. A reload would then interfere
// with that change, so the signal is dropped.
void reload_unless_leaving() {
    if (!Stage::Instance().is_loading())
        Navigation::Reload_Scene();
}

} // namespace

void SH_CheckList_Menu::Sync_CLD(const QString& header_Uid) {
    const Data_Sync::Callbacks logging{Sync_Manager::log_completion, Sync_Manager::log_answer,
                                       Sync_Manager::Sync_Result_Error};
    // Both downloads report through the same callbacks. The menu hears of the finished checklist
    // separately, through the signal connected in follow_transfers().
    Data_Sync_One_CLD::Instance().Sync_Data(header_Uid, logging);
    Data_Sync_KEL::Instance().Sync_Data_Only_Pending_Jobs(logging);
}

void SH_CheckList_Menu::Start() {
    reset_shared_state();
    Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::CLD_Menu, Shared::modules::ALM);
    Navigation::Set_Tracker_If_Starts_In_App();
    follow_transfers();
    // Accepting a filter queries with it; deleting it goes back to the full list, which also
    // renews the percentages.
    connect(&filter, &Filter_Bar::accepted, this, &SH_CheckList_Menu::show_filtered);
    connect(&filter, &Filter_Bar::deleted, this, &SH_CheckList_Menu::Calculate_Percentage);

    Debug_Handler::Debug_Message_Show("CLD-Antes de _Calculate Percentage", Shared::modules::CLD);
    Calculate_Percentage();
    Debug_Handler::Debug_Message_Show("CLD-Despues de _Calculate Percentage", Shared::modules::CLD);
}

// The senders are singletons that outlast the scene. Naming the menu or this scene as receiver
// makes Qt drop each connection when that object is destroyed.
void SH_CheckList_Menu::follow_transfers() {
    connect(&Data_Sync_One_CLD::Instance(), &Data_Sync_One_CLD::downloaded, &menu,
            &GH_Checklist_Menu::Refresh_Checklist_Lst);
    connect(&IH_Checklist_Sender::Instance(), &IH_Checklist_Sender::checklist_withdrawn, &menu,
            &GH_Checklist_Menu::remove);
    // The slot is a free function, so `this` serves purely to tie the connection to the life of
    // the scene.
    connect(&Data_Sync_CLD::Instance(), &Data_Sync_CLD::list_downloaded, this, reload_unless_leaving);
    connect(&Maximo_Master_Manager::Instance(), &Maximo_Master_Manager::downloaded, this, reload_unless_leaving);
    Data_Sync_Manager::Instance().Remove_Observer();
    GH_Notificacion_Panel::announce_over(this);
}

void SH_CheckList_Menu::Calculate_Percentage() {
    Answer_Headers headers = still_to_do(DAO_CLD_Answer_Header::Select_Answer_Headers());
    // Comes after still_to_do(), so no work goes into headers that are not listed, and before the
    // menu receives them, so the rows show the new values.
    DAO_CLD_Answer_Header::update_percentages(headers);
    menu.Update_CLD_Answer_Header(headers, filter.in_force());
}

// Filters in two stages: the query applies the structure selection, and the loop below tests the
// remaining fields in memory. Unlike Calculate_Percentage(), it does not bring percentages up to
// date.
void SH_CheckList_Menu::show_filtered() {
    auto headers = still_to_do(DAO_CLD_Answer_Header::Select_Filter_All_CLD_Header(Item_Filter_Manager::Filters));
    std::erase_if(headers, [this](const DO_CLD_Answer_Header& candidate) {
        return !GH_Advanced_Filters_Checklist::passes(candidate, filter.fields());
    });
    menu.Update_CLD_Answer_Header(headers, filter.in_force());
}
