/*
 * Copies the fields of one alarm into the labels of its row and logs the alarm's repository
 * status.
 */
#include "screens/documents/cells/slch_alarm.h"

#include "modules/documents/rows/do_kel_alarm.h"
#include "screens/documents/cells/status_log.h"

void SLCH_Alarm::Set_Data(const std::shared_ptr<DO_KEL_alarm>& alarm) {
    // Shows the part before the first dash: "120-A" appears as "120", and a code without a dash
    // appears whole. The filter compares the full code.
    txt_Celda_Codigo_Alarma.set_text(alarm->Alarm_code.section('-', 0, 0));
    txt_Celda_Descripcion.set_text(alarm->Alarm_description);
    txt_Celda_Estado_Incial.set_text(alarm->Alarm_initial_status);
    txt_Celda_Tipo_Reset.set_text(alarm->Alarm_reset);
    txt_Celda_Condicion.set_text(alarm->Alarm_condition);
    txt_Celda_Logica_Activacion.set_text(alarm->Alarm_activation_logic);
    txt_Celda_Actuacion.set_text(alarm->Alarm_recommended_action);
    log_repository_status(alarm->Repository_Status);
}
