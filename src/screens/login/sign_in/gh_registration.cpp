/*
 * Takes the device through registration: asks for the permissions, fills in the labels, then
 * listens to Registration_Manager and starts it. Success hides the panel and emits registered()
 * for the scene around it. Failure swaps the title for the error text, the device id and the retry
 * button, and gives the reason in a pop-up.
 */
#include "screens/login/sign_in/gh_registration.h"

#include "core/log.h"
#include "core/words.h"
#include "net/api_device.h"
#include "net/login/registration_manager.h"
#include "platform/device.h"
#include "ui/dialogs/pop_up_handler.h"

namespace {

/// A refusal stops nothing: whatever needs the permission asks again.
void ask_for_permissions() {
    bool all_granted = device().permissions().request(API_Device::storage_permission());
    // The &= evaluates its right side even when all_granted is already false, so a refused
    // permission does not keep the later ones from being requested. A && would skip them.
    for (const char* name : {"CAMERA", "BLUETOOTH_SCAN", "BLUETOOTH_ADVERTISE", "BLUETOOTH_CONNECT"})
        all_granted &= device().permissions().request(QString("android.permission.") + name);

    Debug_Handler::Debug_Message_Show(all_granted ? "OTHER-We have all the permissions!"
                                                  : "OTHER-Some permission(s) are not granted...",
                                      Shared::modules::OTHER);
}

} // namespace

void GH_Registration::Start() {
    Debug_Handler::Instance().Init_Debug();
    ask_for_permissions();

    registration_Title_Text.set_text(word("txt_Registering_Device"));
    registration_Error_Text.set_text(word("txt_Device_Not_Registered"));
    registration_Device_ID.set_text(API_Device::Device_Id());

    Registration_Manager& registration = Registration_Manager::Instance();
    // Connected before Register() is called, so that an outcome emitted during that call is not
    // missed.
    connect(&registration, &Registration_Manager::registered, this, &GH_Registration::Registration_OK);
    connect(&registration, &Registration_Manager::failed, this, &GH_Registration::Registration_ERROR);
    registration.Register();
}

// Relies on the connections made in Start(). Connecting again here would run each outcome's
// handler twice.
void GH_Registration::Btn_Registration_Retry_Click() {
    show_failure(false);
    Registration_Manager::Instance().Register();
}

void GH_Registration::Registration_OK() {
    Debug_Handler::Debug_Message_Show("SINCR-REGISTRATION OK", Shared::modules::SINCR);
    registration_Panel.hide();
    emit registered();
}

void GH_Registration::Registration_ERROR(const QString& reason) {
    show_failure(true);
    Pop_Up_Handler::Create("ERROR", word("txt_Error_Registro"), reason, word("txt_Aceptar"));
}

void GH_Registration::show_failure(bool failed) {
    registration_Title_Text.set_visible(!failed);
    registration_Error_Text.set_visible(failed);
    registration_Device_ID.set_visible(failed);
    registration_Retry_Button.set_visible(failed);
}
