/*
 * Shows a dialog without buttons that stays until ClosePopUp is called.
 */
#include "screens/operations/epis/gh_popup_alert_epis_not_completed.h"

#include "core/words.h"

void GH_PopUp_Alert_EPIS_Not_Completed::OpenPopUp(const QString& text) {
    AlertContent.set_text(text);
    // Closes an earlier dialog first, since dialog_ can hold one and the other would be left open.
    ClosePopUp();
    dialog_ = Pop_Up_Handler::Create_PopUp_Sin_Boton(word("txt_OC_Epis"), text);
}

void GH_PopUp_Alert_EPIS_Not_Completed::ClosePopUp() {
    if (dialog_)
        dialog_->Destroy();
    // Cleared here so that is_open answers false at once.
    dialog_.clear();
}
