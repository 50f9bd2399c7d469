#include "net/user_change/change_user.h"

#include "core/shared.h"
#include "net/login/ih_login_mfa.h"
#include "net/login/tools_mfa.h"
#include "net/start_up/intentreceiver.h"
#include "net/users/data_owner.h"
#include "net/users/shared_user.h"
#include "platform/device.h"

Change_User::Change_User() {
    connect(&device().lifecycle(), &Lifecycle::resumed, this, [] {
        if (Shared::login_devpre_hack || !IntentReceiver::Init_Intent() || !IH_Login_MFA::launcher_user_differs())
            return;
        qInfo().noquote() << "CHANGE_USER: saved.upn:" << Data_Owner::find()->Upn
                          << "// Shared.SuiteLogin?.UPN:" << Shared::SuiteLogin.UPN;
        Tools_MFA::Reset_Snyc_Configure();
        Tools_MFA::Reset_To_Login();
    });
}
