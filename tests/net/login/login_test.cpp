/*
 * Signs users in against a simulated server, online and offline, and checks the outcome along with
 * what is kept in the user file, the shared state, the tables and the analytics. The fixture
 * starts signed out; tests change the account on the server or set a fault, call log_in() or
 * sign_in(), and use restart() to separate what was stored from what was merely in memory. Device
 * registration and the rule for offline logins are tested here too, the latter as a plain function
 * that needs no session.
 */
#include "core/words.h"
#include "db/dao.h"
#include "db/table_entry.h"
#include "net/analytics/firebase_manager.h"
#include "net/login/ih_login_offline.h"
#include "net/login/registration_manager.h"
#include "net/security_config.h"
#include "net/server_config.h"
#include "net/unsent/unsent_work.h"
#include "net/users/binary_file_manager.h"
#include "net/users/dao_user_auth.h"
#include "net/users/shared_user.h"
#include "net/users/sync_dates.h"
#include "net/users/user_conf_manager.h"
#include "support/device/captured_errors.h"
#include "support/session/test_session.h"

using namespace testing;
using enum App_Config::Login_Error_Type;

namespace {

struct Login : Test, Test_Session {
    Login() : Test_Session({.signed_in = false}) {}

    // Accounts are found by the upn the user signs in with, even after a change has put another
    // "Upn" among the members.
    void change_account(const Test_User& user, const nlohmann::json& members) {
        backend.change("users", user.upn, members);
    }
    static QByteArray user_file() { return Binary_File_Manager::read_file(App_Config::User_File); }
};

TEST_F(Login, keeps_the_user_but_not_their_secrets) {
    // The server's reply now carries two secrets and a wrong "Upn". The secrets must not reach the
    // user file, and the name kept must be the one used to sign in, which is checked after the
    // restart.
    change_account(Users::tom,
                   {{"Password", "hunter2"}, {"ottoken", "one-time"}, {"Upn", "forged"}, {"first_login", true}});
    EXPECT_EQ(log_in(Users::tom).next, After_Login::site_selection);

    // The body is compared as text, so the order of its members is part of the check.
    EXPECT_EQ(backend.requests(Server_Config::Login)[0].body,
              R"({"user":"tom.whitaker@torvale.example","consent":1,"product_name":"Torvale",)"
              R"("product_version":"3.250.05","product_enviroment":"PRO"})");
    EXPECT_EQ(Shared::User->personid, Users::tom.personid);
    EXPECT_EQ(Shared::User_Conf.automatic_Update_Minutes, 17);
    EXPECT_EQ(Sync_Dates::Get_User_Password_Last_Sync(), Date_Time::now_utc());
    EXPECT_FALSE(user_file().contains("hunter2") || user_file().contains("one-time"));
    EXPECT_EQ(device.analytics().properties["Rol"], "Technician");
    EXPECT_THAT(device.analytics().events,
                ElementsAre(Pair("Evento_First_Login", QVariantMap{{"First_Login_Fecha", "10/03/2026 09:00:00"}})));

    // Set to something else first, so that en_US after the restart cannot just be the language
    // that was in force before it.
    LocalizationManager::SetLang("es_ES");
    restart();
    EXPECT_EQ(LocalizationManager::GetLang(), "en_US");
    EXPECT_EQ(DAO_User_Auth::Instance().User()->Upn, Users::tom.upn);

    // A profile with a null language ends in es_ES. The language was en_US a moment ago, so the
    // change comes from this login.
    change_account(Users::tom, {{"Lng", nullptr}});
    EXPECT_EQ(log_in(Users::tom).next, After_Login::downloads);
    EXPECT_EQ(LocalizationManager::GetLang(), "es_ES");
}

TEST_F(Login, a_refusal_changes_nothing) {
    sign_in();
    const QByteArray stored = user_file();
    int emptied = 0;
    // Added after the first sign-in, so the count starts at zero for the refused logins.
    Modules::Instance().add(Emptied_At_Login{[&] { ++emptied; }});
    change_account(Users::elena, {{"CodOperarioMaximo", ""}});
    change_account(Users::javier, {{"NombreUsuario", ""}});

    const struct {
        Test_User user;
        // Empty when the account itself causes the refusal, so that the server's ordinary reply is
        // used. The last three cases use a valid user and break the reply instead.
        std::optional<Fault> fault;
        App_Config::Login_Error_Type type;
        QString message;
    } cases[] = {
        {Users::unknown, {}, Login_Failed, "[601]" + word("txt_Error_Not_Exist_User")},
        {Users::without_maximo, {}, Login_Failed, "[606]" + word("txt_Error_Not_Exist_QOD_User")},
        {Users::elena, {}, Without_QOD_Code, "[606]" + word("txt_Error_Not_Exist_QOD_User")},
        {Users::without_permission, {}, No_permission, word("txt_Sin_Permisos")},
        {Users::javier, {}, Error_user_password, word("txt_User_Password_Error")},
        {Users::lucia, Fault::refuse("493"), Device_Unauthorized,
         word("txt_Dispositivo_Desautorizado") + device.facts().id},
        {Users::lucia, Fault::fail(), Login_Failed, "[0]" + word("txt_Error_Other_Login_Server_Error")},
        {Users::lucia, Fault::answer("<html>"), JSON_Parser_Error, "[0]" + word("txt_Error_Other_Login_Server_Error")},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.message.toStdString());
        if (refused.fault)
            backend.set_fault(Server_Config::Login, *refused.fault);
        const auto error = log_in(refused.user).error;
        ASSERT_TRUE(error);
        EXPECT_EQ(error->type, refused.type);
        EXPECT_EQ(error->message(), refused.message);
        // The file must be the same byte for byte, and lucia stays the current user although
        // others tried to sign in.
        EXPECT_EQ(user_file(), stored);
        EXPECT_EQ(DAO_User_Auth::alias(), Users::lucia.alias);
        EXPECT_EQ(emptied, 0);
    }

    // A login that succeeds does call the hook. Without this, a hook that was not connected would
    // pass the zero checks above.
    sign_in();
    EXPECT_EQ(emptied, 1);
}

TEST_F(Login, needs_a_person) {
    // An empty profile list and a refused profile request are different errors: the first is a
    // user without a code, the second counts as a wrong password.
    backend.set_fault(Server_Config::JDBC_USER_PROFILE, Fault::answer("[]"));
    EXPECT_EQ(log_in(Users::lucia).error.value().type, Without_QOD_Code);
    backend.set_fault(Server_Config::JDBC_USER_PROFILE, Fault::refuse());
    EXPECT_EQ(log_in(Users::lucia).error.value().type, Error_user_password);
}

TEST_F(Login, a_new_profile_resets_once_and_waits_for_its_download) {
    sign_in();
    restart();
    Sync_Dates::Set_KEL_Last_Sync(Date_Time::now_utc());
    const QByteArray stored = user_file();
    // The changed signature is what makes the profile new. The next sign-in sets the sync date
    // back and raises first_Time, so that the data is fetched from the start.
    change_account(Users::lucia, {{"schema_signature", "other sites"}});

    sign_in();
    EXPECT_EQ(Sync_Dates::Get_KEL_Last_Sync(), Shared::date_reset);
    EXPECT_TRUE(Shared::first_Time);
    EXPECT_EQ(Shared::User_Auth->schema_signature, "other sites");

    Sync_Dates::Set_KEL_Last_Sync(Date_Time::now_utc());
    // The same signature a second time must leave the new sync date alone. The user file still
    // equals the one saved before the change, so the new profile has so far been taken up in
    // memory alone.
    sign_in();
    EXPECT_EQ(Sync_Dates::Get_KEL_Last_Sync(), Date_Time::now_utc());
    EXPECT_EQ(user_file(), stored);
}

TEST_F(Login, ends_by_resending_unsent_work_in_order) {
    using enum Shared::modules;
    std::vector<Shared::modules> sent;
    // Added in the reverse of the expected order, so the sequence cannot come from the order of
    // adding. The module is captured by value because the loop variable is gone when the callback
    // runs.
    for (const Shared::modules module : {QOD, SN, OC, REP, CLD, SAT})
        Modules::Instance().add(Unsent_Work{module, [&sent, module](Send_Occasion) { sent.push_back(module); }});
    sign_in();
    EXPECT_THAT(sent, ElementsAre(SAT, CLD, REP, OC, SN, QOD));
}

TEST_F(Login, offers_the_sites_only_online_and_once) {
    sign_in();
    restart();
    device.preferences().set(App_Config::Exit_Application, "true");
    device.set_online(false);
    // The offline login goes straight to the downloads without using up the offer. The next online
    // login still gets the site selection, and the one after it does not.
    EXPECT_EQ(log_in(Users::lucia).next, After_Login::downloads);
    device.set_online(true);
    EXPECT_EQ(log_in(Users::lucia).next, After_Login::site_selection);
    EXPECT_EQ(log_in(Users::lucia).next, After_Login::downloads);
}

TEST_F(Login, an_offline_login_that_cannot_be_recorded_ends_in_an_error) {
    sign_in();
    restart();
    device.set_online(false);
    // With its table dropped, the offline login cannot be saved. The sign-in before it is needed:
    // without a stored user the login would be refused for that reason instead.
    database(App_Config::DB_KEL).DropTable<DO_Login_Offline>();
    const Captured_Errors errors;
    EXPECT_TRUE(log_in(Users::lucia).error);
    EXPECT_TRUE(errors.contains("DO_Login_Offline"));
}

TEST_F(Login, a_rejected_offline_login_is_kept_for_the_next_time) {
    DAO_Login_Offline::Save_Login_Offline(Users::unknown.upn);
    DAO_Login_Offline::Save_Login_Offline(Users::lucia.upn);
    sign_in();
    drain();
    // The server accepts lucia's record, which is removed, and rejects the unknown user's, which
    // stays to be sent again.
    EXPECT_THAT(DAO_Login_Offline::Get_Logins_Offline(),
                ElementsAre(Field(&DO_Login_Offline::user_uid, Users::unknown.upn)));
}

TEST_F(Login, registers_again_over_a_damaged_file_and_keeps_no_disabled_token) {
    // JSON that breaks off in the middle of a name; registering must work in spite of it.
    Binary_File_Manager::write_file(Security_Config::archivo_Configuracion, R"({"api_Tok)");
    QStringList outcomes;
    Registration_Manager& registration = Registration_Manager::Instance();
    QObject::connect(&registration, &Registration_Manager::failed, [&](const QString& reason) { outcomes << reason; });
    QObject::connect(&registration, &Registration_Manager::registered, [&] { outcomes << "registered"; });

    backend.set_fault(Server_Config::Register_Device, Fault::answer(R"({"apitoken":"t","enabled":"no"})"));
    registration.Register();
    drain();
    // The reply had a token but was not enabled, so nothing loadable may have been written. The
    // second registration gets the server's ordinary reply and succeeds.
    EXPECT_FALSE(Security_Config::Load());
    registration.Register();
    drain();
    EXPECT_THAT(outcomes, ElementsAre(word("txt_Registration_Refused"), "registered"));
    // In Qt's permission flags 0x70 is the group and 0x07 is others, so the file must be closed to
    // everyone but its owner.
    EXPECT_EQ(QFile::permissions(device.folders().in_data(Security_Config::archivo_Configuracion)) & 0x77, 0);
}

TEST(Offline_Rule, admits_the_stored_user_until_their_password_expires) {
    const Date_Time now{2026, 3, 10, 9, 0, 0};
    const struct {
        QString upn;
        const char* expiry;
        std::optional<App_Config::Login_Error_Type> refusal;
    } cases[] = {
        {"ana@x", "10/03/2026 9:00:01", {}},
        {"ana@x", "10/03/2026 9:00:00", Expired_password},
        {"ana@x", "next spring", Expired_password},
        {"Ana@x", "10/03/2027 19:00:00", User_change_offline},
    };
    for (const auto& [upn, expiry, refusal] : cases) {
        DO_User_Auth stored;
        stored.Upn = "ana@x";
        stored.FechaExpiracionPass = expiry;
        const auto error = IH_Login_Offline::refusal(&stored, upn, now);
        EXPECT_EQ(error ? std::optional(error->type) : std::nullopt, refusal) << upn << " " << expiry;
    }
    // Without a stored user there is nobody to admit, and the error speaks of the missing
    // connection, not of a changed user.
    EXPECT_EQ(IH_Login_Offline::refusal(nullptr, "ana@x", now).value().type, Login_failed_NoInet);
}

} // namespace
