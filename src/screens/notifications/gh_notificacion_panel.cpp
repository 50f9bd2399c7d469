/*
 * Announces received communications in a pop-up, and on acceptance acknowledges them and leads to
 * their scene. An open panel is reused, so a later download only updates its message.
 */
#include "screens/notifications/gh_notificacion_panel.h"

#include "core/app_config.h"
#include "core/words.h"
#include "modules/notifications/download/data_sync_ntf.h"
#include "modules/notifications/queries/dao_kel_notification.h"
#include "modules/notifications/upload/ih_notification_sender.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"
#include "ui/scenes/stage.h"

namespace {

/// Accepting it leaves the scene, and would take with it whatever else the user has open.
GH_Notificacion_Panel* open_beneath_the_others() {
    // Taken before the panel opens, so the panel is not among them. Placing the others again, in
    // their order, leaves the panel beneath.
    const auto others = Stage::Instance().pop_ups();
    auto* panel = Pop_Up_Handler::open<GH_Notificacion_Panel>(GH_Notificacion_Panel::path);
    for (Handler* other : others)
        Stage::Instance().place(*other);
    return panel;
}

} // namespace

void GH_Notificacion_Panel::announce() {
    // The count comes from the stored rows, not from the download, so a download that leaves none
    // to announce opens nothing.
    const auto count = DAO_KEL_Notification::Select_Notificaciones_Recibidas().size();
    if (count == 0)
        return;
    GH_Notificacion_Panel* panel = Instance() ? Instance() : open_beneath_the_others();
    panel->txt_Message.set_text(count == 1 ? word("txt_New_Communication") : word("txt_New_Communications").arg(count));
}

void GH_Notificacion_Panel::announce_over(QObject* screen) {
    Data_Sync_NTF::Register_As_Observer_NTF_Downloaded(screen, announce);
}

void GH_Notificacion_Panel::btn_Aceptar_Notificaciones_Vistas() {
    // Acknowledged before the navigation below, which leaves this scene.
    IH_Notification_Sender::Instance().acknowledge_received();
    if (Navigation::Get_Actual_Scene() == App_Config::Notificaciones)
        Navigation::Reload_Scene(); // or going back would lead here again
    else
        Navigation::To_Next_Scene(App_Config::Notificaciones);
}
