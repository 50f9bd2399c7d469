/*
 * Asks a tester which user to log in as. Either button closes the pop-up and hands a name to
 * IH_Login_MFA, which carries on with the login.
 */
#include "screens/login/sign_in/ih_login_pre.h"

#include "core/words.h"
#include "net/login/ih_login_mfa.h"
#include "net/users/dao_user_auth.h"
#include "ui/dialogs/pop_up_handler.h"

void IH_Login_PRE::Load_Login_PRE(const QString& upn) {
    Pop_Up_Handler::open<IH_Login_PRE>(path)->Init(upn);
}

void IH_Login_PRE::Init(const QString& upn) {
    Inpt_Actual_User.set_text(upn);
    Inpt_Actual_User.set_read_only(true);
    if (const auto stored = DAO_User_Auth::Instance().User())
        offer_previous_user(stored->Upn);

    // Captures upn by value, because the click comes long after the caller's reference has gone.
    Btn_Continue_Same_User.on_click([this, upn] {
        Destroy();
        IH_Login_MFA::Instance().Continue_Login_PRE_Actual_User(upn);
    });
    Btn_Continue_Other_User.on_click([this] {
        Destroy();
        IH_Login_MFA::Instance().Continue_Login_PRE_Swap_User(Inpt_Other_User.text());
    });
}

void IH_Login_PRE::offer_previous_user(const QString& upn) {
    txt_Previous_Saved_User.set_text(word("txt_Previous_Saved_User") + "\n" + upn);
    txt_Previous_Saved_User.show();
    Btn_Use_Previous_User.show();
    // Only fills in the other user's field. The tester can still edit the name, and nothing goes
    // on until Btn_Continue_Other_User is pressed.
    Btn_Use_Previous_User.on_click([this, upn] { Inpt_Other_User.set_text(upn); });
}
