#include "net/login/ih_login_mfa.h"

#include "core/owned.h"
#include "net/analytics/firebase_manager.h"
#include "net/connection_manager.h"
#include "net/login/ih_login_offline.h"
#include "net/login/login_manager.h"
#include "net/server_config.h"
#include "net/users/dao_user.h"
#include "net/users/dao_user_auth.h"
#include "net/users/data_owner.h"
#include "net/users/shared_user.h"
#include "net/users/user_conf_manager.h"

namespace {

constexpr Date_Time expiry_without_launcher{2030, 1, 1};

void log_in_offline(const QString& upn) {
    Login_Manager& login = Login_Manager::Instance();
    const auto stored = DAO_User_Auth::Instance().User();
    if (const auto refusal = IH_Login_Offline::refusal(stored.get(), upn, Date_Time::now_utc())) {
        login.fail(*refusal);
        return;
    }

    DAO_Login_Offline::Save_Login_Offline(upn);
    Shared::Set_User_Rol(*stored);
    User_Conf_Manager::load_or_create();
    IH_Firebase::Register_first_properties_and_login();
    Shared::User = DAO_User::Instance().User_Qod();
    login.Login_Finished();
}

} // namespace

QString IH_Login_MFA::user_to_log_in() {
    if (!Shared::SuiteLogin.UPN.isEmpty())
        return Shared::SuiteLogin.UPN;
    const auto stored = DAO_User_Auth::Instance().User();
    return stored && !stored->Upn.isNull() ? stored->Upn : "";
}

bool IH_Login_MFA::launcher_user_differs() {
    const auto owner = Data_Owner::find();
    const QString& handed_over = Shared::SuiteLogin.UPN;
    return owner && !owner->Upn.isEmpty() && !handed_over.isEmpty() && owner->Upn != handed_over;
}

void IH_Login_MFA::Login(const QString& upn) {
    // Offline too: a return to the login has forgotten the expiry, and the connection may come back.
    const DO_UserSuite& launcher = Shared::SuiteLogin;
    Shared::Date_Expiration_Token =
        launcher.UPN.isEmpty() ? expiry_without_launcher : launcher.ExpiresOn.value_or(Date_Time::min());

    if (!ConnectionManager::Connected())
        Login_Manager::Instance().or_fail([&] { log_in_offline(upn); });
    else if (Server_Config::enviroment == Server_Config::Enviroment::PRO)
        Login_Manager::Instance().Request_Login(upn);
    else
        post(this, [this, upn] { emit developer_choice_due(upn); });
}

void IH_Login_MFA::Continue_Login_PRE_Actual_User(const QString& upn) {
    Login_Manager::Instance().Request_Login(QString(upn).remove(' '));
}

void IH_Login_MFA::Continue_Login_PRE_Swap_User(const QString& upn) {
    Continue_Login_PRE_Actual_User(upn);
    Shared::login_devpre_hack = true;
}
