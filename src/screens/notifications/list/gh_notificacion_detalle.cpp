/*
 * Copies a communication's sender, local date and text into the labels; without a date, that label
 * is left empty.
 */
#include "screens/notifications/list/gh_notificacion_detalle.h"

#include "core/shared.h"
#include "modules/notifications/rows/do_kel_notification.h"

void GH_Notificacion_Detalle::SetData(const DO_KEL_notification& communication) {
    Remitente.set_text(communication.User_uid);
    Fecha.set_text(communication.Date ? communication.Date->to_local().to_string(Shared::time_Format()) : QString());
    Mensaje.set_text(communication.Description);
}
