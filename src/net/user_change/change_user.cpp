#include "net/user_change/change_user.h"

#include "core/shared.h"
#include "net/login/ih_login_mfa.h"
#include "net/login/tools_mfa.h"
#include "net/start_up/intentreceiver.h"
#include "platform/device.h"

Change_User::Change_User() {
    connect(&device().lifecycle(), &Lifecycle::resumed, this, [] {
        if (Shared::login_devpre_hack || !IntentReceiver::Init_Intent() || !IH_Login_MFA::launcher_user_differs())
            return;
        Tools_MFA::Reset_Snyc_Configure();
        Tools_MFA::Reset_To_Login();
    });
}
