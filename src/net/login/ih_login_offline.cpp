#include "net/login/ih_login_offline.h"

#include "core/json/writer.h"
#include "core/new_uid.h"
#include "db/dao.h"
#include "net/queue/request_manager.h"
#include "net/users/do_user_auth.h"

void DAO_Login_Offline::Save_Login_Offline(const QString& user) {
    DO_Login_Offline login;
    login.offline_uid = new_uid();
    login.user_uid = user;
    login.consent = 1;
    login.logged_at = Date_Time::now_utc().to_string(App_Config::DB_DATETIME_SERVER_FORMAT);
    login.product_enviroment = Server_Config::Server();
    login.product_name = App_Config::Product_Name;
    login.product_version = App_Config::Version;
    database(App_Config::DB_KEL).InsertOrReplace(login);
}

std::vector<DO_Login_Offline> DAO_Login_Offline::Get_Logins_Offline() {
    return database(App_Config::DB_KEL).Query<DO_Login_Offline>("SELECT * FROM DO_Login_Offline ORDER BY rowid");
}

void DAO_Login_Offline::Delete_Logins_Offline(const QStringList& offline_uids) {
    database(App_Config::DB_KEL).Execute("DELETE FROM DO_Login_Offline WHERE offline_uid IN (?)", offline_uids);
}

std::optional<Login_Error> IH_Login_Offline::refusal(const DO_User_Auth* stored, const QString& upn, Date_Time now) {
    if (!stored)
        return Login_Error{Login_Error::Login_failed_NoInet};
    if (stored->Upn.isNull() || stored->Upn != upn)
        return Login_Error{Login_Error::User_change_offline};

    const auto expiry = Date_Time::parse(stored->FechaExpiracionPass, "dd/MM/yyyy H:mm:ss");
    if (!expiry || now >= *expiry)
        return Login_Error{Login_Error::Expired_password};
    return std::nullopt;
}

void IH_Login_Offline::Send_Logins_Offline() {
    const auto logins = DAO_Login_Offline::Get_Logins_Offline();
    if (logins.empty())
        return;

    auto request = make_request(Server_Config::Login_offline, Json::write(logins));
    request->of_the_device = true;
    request->expect_list<DO_Login_Offline>(this, [](const std::vector<DO_Login_Offline>& answered) {
        QStringList accepted;
        for (const DO_Login_Offline& login : answered) {
            if (!login.error)
                accepted << login.offline_uid;
        }
        DAO_Login_Offline::Delete_Logins_Offline(accepted);
    });
    request->on_failure(this,
                        [](const Error_Package& package) { qInfo().noquote() << "Error:" << package.error.message; });
    Request_Manager::Instance().Create_Request(request);
}
