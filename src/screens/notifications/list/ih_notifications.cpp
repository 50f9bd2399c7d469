/*
 * Reads the enabled communications, sorts them and hands them to the panel, which filters and
 * shows them. The same read runs at the start, after a download and when a cell marks its
 * communication as read.
 */
#include "screens/notifications/list/ih_notifications.h"

#include "core/log.h"
#include "modules/notifications/download/data_sync_ntf.h"
#include "modules/notifications/queries/dao_kel_notification.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "screens/notifications/gh_notificacion_panel.h"
#include "sync/binaries/data_sync_binary.h"
#include "ui/scenes/navigation.h"

#include <algorithm>

namespace {

/// The unread ones first, the newest on top; then the others in the order in which they were read.
bool comes_before(const DO_KEL_notification& a, const DO_KEL_notification& b) {
    // Date has its sides swapped, which turns its order round: of two unread ones dated the 3rd
    // and the 5th, the 5th comes first. The uid settles equal dates, so that repeated reads give
    // the same order.
    return std::tie(a.Date_read, b.Date, a.Communication_uid) < std::tie(b.Date_read, a.Date, b.Communication_uid);
}

} // namespace

void IH_Notifications::Start() {
    Debug_Handler::Debug_Message_Show("ALM-SCENE " + App_Config::Notificaciones, Shared::modules::ALM);
    Navigation::Set_Tracker_If_Starts_In_App();
    Data_Sync_Manager::Instance().Remove_Observer();

    Init_Scroll_List();
    Data_Sync_NTF::Register_As_Observer_NTF_Downloaded(this, [this] {
        Init_Scroll_List();
        GH_Notificacion_Panel::announce();
    });
    // A cell's PDF symbol depends on whether the document is downloaded, so the list is refreshed
    // when files change.
    connect(&Data_Sync_Binary::Instance(), &Data_Sync_Binary::files_changed, &panel.slh, &SLH2::Refresh);
}

void IH_Notifications::Init_Scroll_List() {
    auto communications = DAO_KEL_Notification::Select_Enable_Notificaciones();
    std::ranges::sort(communications, comes_before);
    panel.Add_Notifications_To_List(std::move(communications));
}

void IH_Notifications::btn_Return_OnClick() {
    Navigation::To_Previous_Scene();
}
