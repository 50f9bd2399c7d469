/*
 * Turns the signals of Session into what the user sees: a pop-up for an expired sign-in, another
 * for a refused hand-off, and the change to the login scene. Accepting either pop-up calls
 * Reset_To_Suite, with true after an expiry and false after a refusal.
 */
#include "screens/login/start/session_screens.h"

#include "core/app_config.h"
#include "core/words.h"
#include "net/login/session.h"
#include "net/login/tools_mfa.h"
#include "ui/scenes/navigation.h"

Session_Screens::Session_Screens() {
    const Session* session = &Session::Instance();
    connect(session, &Session::sign_in_expired, this, &Session_Screens::Show_Exit);
    connect(session, &Session::hand_off_refused, this, &Session_Screens::show_refusal);
    connect(session, &Session::returned_to_login, this,
            [] { Navigation::To_Next_Scene_Whitout_Tracking(App_Config::Login); });
    // The result is not used here; the expiry pop-up opens only on sign_in_expired.
    Navigation::on_scene_loaded(this, [](const QString&) { Tools_MFA::Is_Token_Expired(); });
}

void Session_Screens::Show_Exit() {
    // The signal may come again while the pop-up is open, and would otherwise stack a second one
    // on top.
    if (exitPopUp_)
        return;
    const QString message = word("txt_Expired_Token_Description") + "\n\n" + word("txt_reset_to_suite");
    exitPopUp_ = Pop_Up_Handler::Create(
        word("txt_Expired_Token_Title"), message, "", word("txt_Aceptar"), [] { Tools_MFA::Reset_To_Suite(true); },
        true);
    exitPopUp_->mark_as(Dialog_Mark::warning);
}

void Session_Screens::show_refusal() {
    if (refusal_)
        return;
    refusal_ = Pop_Up_Handler::Create(
        "ERROR", word("txt_app_opened_without_suite"), "", word("txt_Aceptar"),
        [] { Tools_MFA::Reset_To_Suite(false); }, true);
}
