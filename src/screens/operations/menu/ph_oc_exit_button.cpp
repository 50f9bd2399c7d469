/*
 * Empties the pending-job lists and sets both Navigation flags before asking for the previous
 * scene.
 */
#include "screens/operations/menu/ph_oc_exit_button.h"

#include "modules/pending_jobs/deferred/ih_pj_sender_functions.h"
#include "ui/scenes/navigation.h"

void PH_OC_Exit_Button::Btn_Exit_OnClick() {
    IH_PJ_Sender_Functions::Clear_Pending_Jobs_Lists();
    Navigation::from_OC_To_Inprogress = true;
    Navigation::from_OC_To_Sent = false;
    Navigation::To_Previous_Scene();
}
