#include "net/login/login_manager.h"

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/log.h"
#include "core/modules.h"
#include "core/words.h"
#include "db/changed_at.h"
#include "db/clean_db.h"
#include "net/analytics/firebase_manager.h"
#include "net/login/ih_login_offline.h"
#include "net/queue/request_manager.h"
#include "net/request_bodies.h"
#include "net/unsent/unsent_work.h"
#include "net/user_change/ih_user_change.h"
#include "net/users/dao_user.h"
#include "net/users/dao_user_auth.h"
#include "net/users/data_owner.h"
#include "net/users/shared_user.h"
#include "net/users/sync_dates.h"
#include "net/users/user_conf_manager.h"
#include "platform/device.h"

using namespace std::chrono_literals;

namespace {

QByteArray login_body(const QString& upn) {
    return Json::Object()
        .add("user", upn)
        .add("consent", 1)
        .add("product_name", App_Config::Product_Name)
        .add("product_version", App_Config::Version)
        .add("product_enviroment", Server_Config::Server())
        .text();
}

Login_Error no_maximo_user() {
    return {Login_Error::Without_QOD_Code, Login_Error::from_code("606").more_information};
}

/// Why a user whom the back end knows may still not use this application.
std::optional<Login_Error> missing_right(const DO_User_Auth& user) {
    if (user.CodOperarioMaximo.isEmpty())
        return no_maximo_user();
    if (!user.find_module(App_Config::codigo_Modulo))
        return Login_Error{Login_Error::No_permission};
    return std::nullopt;
}

bool has_new_profile(const DO_User_Auth& user) {
    const auto stored = DAO_User_Auth::Instance().User();
    return stored && !user.schema_signature.isNull() && user.schema_signature != stored->schema_signature;
}

After_Login choose_next_step() {
    Preferences& preferences = device().preferences();
    const bool needs_sites = Shared::change_User || Shared::update_Instalation || Shared::from_Profile_Configuration ||
                             Shared::is_First_Instalation || preferences.text(App_Config::Exit_Application) == "true";
    if (!needs_sites || !ConnectionManager::Connected())
        return After_Login::downloads;
    preferences.set(App_Config::Exit_Application, "");
    return After_Login::site_selection;
}

} // namespace

Login_Manager::Login_Manager() {
    connect(&IH_User_Change::Instance(), &IH_User_Change::finished, this, [this] { Continue_Login(false); });
}

void Login_Manager::Request_Login(const QString& upn) {
    auto request = make_request(Server_Config::Login, login_body(upn));
    request->expect_text(this, [this, upn](const QByteArray& answer) { or_fail([&] { Login_OK(answer, upn); }); });
    request->on_failure(this,
                        [this](const Error_Package& package) { fail(Login_Error::from_code(package.error.code)); });
    Request_Manager::Instance().Create_Request(request);
}

void Login_Manager::Login_OK(const QByteArray& answer, const QString& upn) {
    auto user = Json::try_read<DO_User_Auth>(answer);
    if (!user) {
        qInfo().noquote() << "Failed parsing response to JSON:<" + QString::fromUtf8(answer.left(500));
        fail({Login_Error::JSON_Parser_Error, QString::fromUtf8(answer)});
        return;
    }
    user->Upn = upn;
    LocalizationManager::SetLang(user->language());
    if (user->NombreUsuario.isEmpty()) {
        fail({Login_Error::Error_user_password});
        return;
    }

    IH_Login_Offline::Instance().Send_Logins_Offline();
    if (const auto refusal = missing_right(*user)) {
        fail(*refusal);
    } else {
        for (const Emptied_At_Login& catalogue : Modules::all<Emptied_At_Login>())
            catalogue.empty();
        Shared::Set_User_Rol(*user);
        User_Conf_Manager::load_or_create();

        const auto owner = Data_Owner::find();
        if (owner && (owner->AliasUsuario.isNull() || owner->AliasUsuario != user->AliasUsuario))
            change_user(*owner, *user);
        else
            admit(*user);
    }
    IH_Firebase::Register_first_properties_and_login();
}

void Login_Manager::change_user(const DO_User_Auth& previous, const DO_User_Auth& user) {
    Shared::DirectorioActivoOld = Shared::old_User = previous.AliasUsuario;
    Shared::change_User = true;
    // A profile still being downloaded was the previous user's, and would overwrite this one's record.
    Shared::User_Auth = nullptr;
    // The file names the previous user until their data has gone: a change that is cut short is made again.
    DAO_User_Auth::Instance().hold_User(user);

    // With nothing left to send, what the previous user has sent is theirs all the same: none of it is kept.
    if (IH_User_Change::Get_All_Request_Num_By_Module() == 0)
        Continue_Login(false);
    else
        IH_User_Change::Instance().Start_Send_Request();
}

void Login_Manager::admit(DO_User_Auth user) {
    user.Date_Expiration_Token = Shared::Date_Expiration_Token.to_string(App_Config::DB_DATETIME_FORMAT);
    user.Expiration_Token = Shared::Expiration_Token;

    if (Shared::User_Auth) {
        Request_Login_QOD(user);
    } else if (has_new_profile(user)) {
        Shared::User_Auth = std::make_shared<DO_User_Auth>(user);
        Continue_Login(true);
    } else {
        DAO_User_Auth::Instance().set_User(user);
        Request_Login_QOD(user);
    }
}

Routine Login_Manager::Continue_Login(bool keeps_unsent_work) {
    if (keeps_unsent_work)
        Shared::first_Time = true;
    emit resetting(keeps_unsent_work);
    co_await wait(100ms); // for the screen to say so

    or_fail([&] {
        // The dates go first: empty tables must never pass for downloaded ones.
        Sync_Dates::forget_downloads();
        // Only a change of user comes here without keeping unsent work, once the previous user's has gone.
        if (keeps_unsent_work) {
            Clean_DB::clean_All_DBS_Except_Pendings(false);
        } else {
            Clean_DB::remove_captured_content();
            Clean_DB::clean_All_DBS(false);
            // The deletions wrote over what they removed, but the logs still hold the pages as they were before.
            Clean_DB::empty_logs();
        }
        DAO_User_Auth::Instance().Save_User();
        // Nothing of the previous user's is left, so work that names nobody is from now on this user's.
        Shared::DirectorioActivoOld = QString();
        Request_Login_QOD(*DAO_User_Auth::Instance().User());
    });
}

void Login_Manager::Request_Login_QOD(const DO_User_Auth& user) {
    const Server_Config::WS_Struct body{
        .item = user.CodOperarioMaximo, .date = "", .page = "", .orgid = "WIND", .pagesize = 1000, .wrapping = false};
    auto request = make_request(Server_Config::JDBC_USER_PROFILE, Json::write(body));
    request->Wrapping = false;
    request->Ignore_Fields = true;
    request->expect_list<DO_User>(this, [this](const std::vector<DO_User>& persons) {
        if (persons.empty()) {
            fail(no_maximo_user());
            return;
        }
        or_fail([&] {
            DAO_User::Instance().set_User_Qod(persons.front());
            Shared::User = DAO_User::Instance().User_Qod();
            Login_Finished();
        });
    });
    request->on_failure(this, [this](const Error_Package& package) {
        fail({Login_Error::Error_user_password, package.error.message});
    });
    Request_Manager::Instance().Create_Request(request);
}

void Login_Manager::Login_Finished() {
    if (Changed_at::Check_Changed_By_New_at_Field()) {
        Data_Tools::Resend_Pending();
        Unsent::send_all(Shared::modules::QOD, Send_Occasion::resend);
    }
    Sync_Dates::Set_User_Password_Last_Sync(Date_Time::now_utc());
    emit signed_in(choose_next_step());
}

void Login_Manager::fail(const Login_Error& error) {
    emit failed(error);
    if (const auto stored = DAO_User_Auth::Instance().User())
        Shared::Set_User_Rol(*stored);
}

void Login_Manager::or_fail(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        report_error(error.what());
        DAO_User_Auth::Destroy_(); // forgets a user who was held and never saved
        fail({});
    }
}
