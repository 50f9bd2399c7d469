/*
 * Counts the unread communications once, when the handler starts; the number does not follow later
 * changes. A tap opens their scene.
 */
#include "screens/notifications/notificaciones_pendientes.h"

#include "core/app_config.h"
#include "modules/notifications/queries/dao_kel_notification.h"
#include "ui/scenes/navigation.h"

void Notificaciones_Pendientes::Start() {
    const auto unread = DAO_KEL_Notification::Select_Notificaciones_No_Leidas().size();
    btn_Unread.set_visible(unread > 0);
    txt_Num_Not.set_text(QString::number(unread));
}

void Notificaciones_Pendientes::OnClick() {
    Navigation::To_Next_Scene(App_Config::Notificaciones);
}
