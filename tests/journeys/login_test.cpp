/*
 * Plays the start of the application against a test backend and a test device, from the launcher's
 * hand-off to the end of the login or the dialog that sends the user back. The tests steer it
 * through faults set on the backend, the device's clock and signal, and the user handed over. They
 * then compare what the screen says, which requests arrived and what the device still stores.
 * Notes written through `Test_Notes` stand for unsent work, which shows when the queue may send
 * and when it must wait. Faults and clock changes come before the launch or resend that they are
 * to affect.
 */
#include "core/data_tools.h"
#include "core/deployment.h"
#include "core/modules.h"
#include "core/words.h"
#include "db/dao.h"
#include "db/table_entry.h"
#include "launcher/hand_off.h"
#include "net/queue/request_manager.h"
#include "net/security_config.h"
#include "net/start_up/migrations.h"
#include "net/users/binary_file_manager.h"
#include "net/users/dao_user_auth.h"
#include "net/users/shared_user.h"
#include "screens/login/sign_in/ih_login_pre.h"
#include "support/journey/dialog_mark.h"
#include "support/journey/field_journey.h"
#include "support/session/test_notes.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

// The notes are installed as a module and the home scene is added before any launch, so that a
// test can write work and open that scene after its login.
struct Login_Journey : Field_Journey {
    Login_Journey() {
        stop_after_login();
        install(Test_Notes::install);
        add_scene(App_Config::BV_Home);
    }

    void accept() { dialog().tap("accept_Button"); }

    /// The dialog says this, and its button leaves for the launcher.
    void expect_sent_back(const QString& key, Launcher::Start how = Launcher::Start::as_left) {
        wait_for_text(word(key));
        // An expired session is told as a warning; anything else that sends her back is a failure.
        EXPECT_EQ(top_dialog_mark(), key == "txt_Expired_Token_Description" ? "warning" : "error_outline") << key;
        accept();
        // The record is emptied as it is read, and so is `has_quit` below. A test can therefore
        // call this several times, and each call sees only the launch and the exit of its own
        // dialog.
        EXPECT_THAT(std::exchange(device.launcher().started, {}),
                    ElementsAre(Pair(deployment().PRO.launcher_package, how)));
        EXPECT_TRUE(std::exchange(device.lifecycle().has_quit, false));
    }

    /// "user.gd", and every table with its number of rows.
    static QStringList stored_data() {
        // A snapshot to compare before and after: the user file's content, then one entry for each
        // table, such as "notes3" for three rows in a table called notes. Of the tables it
        // compares the counts, not the contents.
        QStringList data{Binary_File_Manager::read_file(App_Config::User_File)};
        for (const Table_Entry& table : Modules::all<Table_Entry>()) {
            // The name is built from pointer and length, so it does not depend on a terminating
            // zero.
            const QString name = QString::fromUtf8(table.row().name.data(), table.row().name.size());
            data << name + QString::number(database(table.file).Scalar<int>("SELECT COUNT(*) FROM " + name));
        }
        return data;
    }
};

TEST_F(Login_Journey, first_start_registers_and_logs_in) {
    // Both answers are held back so that each waiting screen stays still long enough for its
    // picture.
    backend.set_fault(Server_Config::Register_Device, Fault::hold());
    backend.set_fault(Server_Config::Login, Fault::hold());
    launch();
    wait_until([&] { return backend.held() == 1; });
    picture("registering");
    backend.release();
    // The held count alone was already 1 during the registration; the login's own count shows that
    // the second request is the one now waiting.
    wait_until([&] { return backend.count(Server_Config::Login) == 1 && backend.held() == 1; });
    picture("signing-in");
    backend.release();
    EXPECT_EQ(await_login(), After_Login::site_selection);
    EXPECT_EQ(read("txt_User"), "Lucía Ferrer");
    picture("signed-in");

    ASSERT_THAT(backend.paths(),
                ElementsAre(Server_Config::Register_Device, Server_Config::Login, Server_Config::JDBC_USER_PROFILE));
    for (const Received_Request& request : backend.requests()) {
        // True for all but the registration itself, which has to go without a token because its
        // answer brings it.
        const bool registered = request.path != Server_Config::Register_Device;
        EXPECT_EQ(request.headers["API-TOKEN"], registered ? Security_Config::Instance().api_Token() : "");
        EXPECT_EQ(request.headers["API-VERSION"], "1.17.1");
        EXPECT_EQ(request.headers["APP-VERSION"], "3.250.05");
        EXPECT_EQ(request.headers["APP-BUNDLE"], deployment().bundle);
    }
    EXPECT_THAT(QDir(device.folders().data).entryList({"*.gd"}),
                IsSupersetOf({"configuration.gd", "user.gd", "user_qod.gd", "user_conf.gd"}));

    // The second sign-in starts from an empty journal: the device is registered by now, so only
    // the login and the profile are asked for.
    backend.clear_journal();
    EXPECT_EQ(sign_in(), After_Login::downloads);
    EXPECT_THAT(backend.paths(), ElementsAre(Server_Config::Login, Server_Config::JDBC_USER_PROFILE));
}

TEST_F(Login_Journey, offline_the_first_time_retries_once_online) {
    device.set_online(false);
    launch();
    wait_for_text(word("txt_Error_Registro"));
    tap("details_Button");
    EXPECT_TRUE(shows_text(word("txt_Error_Conexion")));
    picture("registration-error");
    accept();
    EXPECT_EQ(read("registration_Device_ID"), device.facts().id);
    picture("not-registered");

    // The return of the signal is followed by a tap on retry, and the login then completes without
    // another launch.
    device.set_online(true);
    tap("registration_Retry_Button");
    await_login();
}

TEST_F(Login_Journey, a_registration_that_fails_on_the_server_says_why_in_our_words) {
    // A failed request, a refusal with the server's own message, and an answer without a token.
    // All three must give the same dialog.
    const struct {
        const char* what;
        Fault fault;
    } cases[] = {
        {"status", Fault::fail()},
        {"error", Fault::refuse("500", "Internal Server Error")},
        {"no-token", Fault::answer(R"({"apitoken":"","enabled":false})")},
    };
    for (const auto& [what, fault] : cases) {
        backend.set_fault(Server_Config::Register_Device, fault);
        launch();
        wait_for_text(word("txt_Error_Registro"));
        tap("details_Button");
        // The whole dialog is compared, in order and as one string, so the server's "Internal
        // Server Error" would show up if it reached the user.
        EXPECT_EQ(dialog().texts().join('|'),
                  QStringList({"ERROR", word("txt_Error_Registro"), word("txt_Registration_Refused"),
                               word("txt_Dialog_Details"), word("txt_Aceptar")})
                      .join('|'))
            << what;
        picture(QString("registration-refused-") + what);
        accept();
    }
}

TEST_F(Login_Journey, an_unusable_hand_off_stops_at_the_start) {
    // A user is already stored, which shows that earlier data does not make up for a bad hand-off,
    // even offline.
    sign_in();
    backend.clear_journal();

    const QString sound = backend.hand_off();
    auto user = launcher::suite_user(Users::lucia.upn, device.clock().now_utc().addDays(1));
    const QString foreign = launcher::hand_off(user, launcher::new_key());
    // Removed only after `foreign` was made, so that one differs by its key alone and
    // `without_expiry` by the missing date alone.
    user.remove("ExpiresOn");
    const QString without_expiry = launcher::hand_off(user, deployment().launcher_key);
    for (const bool online : {true, false}) {
        device.set_online(online);
        // Nothing at all, one cut short by eight characters, one made with another key and one
        // without an expiry.
        for (const QString& hand_off : {QString(), sound.left(sound.size() - 8), foreign, without_expiry}) {
            launch_with(hand_off);
            if (hand_off.isNull() && online)
                picture("no-hand-off");
            expect_sent_back("txt_app_opened_without_suite");
            EXPECT_EQ(scene(), "00_Start") << online;
            EXPECT_TRUE(Request_Manager::Instance().All_Request_Done());
        }
    }
    // Eight launches, four hand-offs with and without signal, and no request since the journal was
    // cleared.
    EXPECT_EQ(backend.count(), 0);
}

TEST_F(Login_Journey, an_expired_hand_off_still_opens_offline_and_online_sends_back_to_the_launcher) {
    sign_in();
    device.set_online(false);
    // Expired a minute before the launch. Offline that does not stop the login, and trying to send
    // raises no dialog.
    launch_with(backend.hand_off(Users::lucia, device.clock().now_utc().addSecs(-60)));
    await_login();
    Test_Notes::write("n1");
    Data_Tools::Resend_Pending();
    EXPECT_EQ(pop_up_count(), 0);

    // With the signal back, the same resend brings up the expiry and the note stays unsent.
    device.set_online(true);
    Data_Tools::Resend_Pending();
    advance(10s);
    expect_sent_back("txt_Expired_Token_Description", Launcher::Start::afresh);
    EXPECT_EQ(backend.count(Test_Notes::path), 0);
}

TEST_F(Login_Journey, an_untrusted_server_gets_no_request) {
    // With no certificate in the deployment the registration fails, and the backend counts no
    // request.
    deployment().trusted_certificate.clear();
    launch();
    wait_for_text(word("txt_Error_Registro"));
    EXPECT_EQ(backend.count(), 0);
}

TEST_F(Login_Journey, offline_logins_are_the_stored_users_and_are_reported_later) {
    sign_in(Users::elena);
    device.set_online(false);
    // These two offline logins are the ones to be reported at the end; the refused attempts
    // further down must not be added to them.
    sign_in(Users::elena);
    sign_in(Users::elena);
    EXPECT_EQ(Shared::User->personid, Users::elena.personid);
    EXPECT_EQ(Shared::User_CodigoRol, "1");

    launch(Users::marcos);
    accept();
    wait_for_text(word("txt_LoginFeedback_DifferentUserDataOffline"));
    picture("other-user-offline");
    expect_sent_back("txt_LoginFeedback_DifferentUserDataOffline");

    // Long enough for the stored login to lapse, so even the device's own user is turned away
    // offline.
    device.clock().advance(200 * 24h);
    launch(Users::elena);
    expect_sent_back("txt_Error_FechaExpirada");

    device.set_online(true);
    // The count stays at 1 after the second round: both logins went in one request and are not
    // reported again.
    for (int online_login = 0; online_login < 2; ++online_login) {
        sign_in(Users::elena);
        drain();
        EXPECT_EQ(backend.count(Server_Config::Login_offline), 1);
    }
    const auto reported = backend.rows("offline_logins");
    // Stops the test here if the number is wrong, since the lines below index into the list.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0]["user_uid"], Users::elena.upn);
    EXPECT_EQ(reported[0]["offline_uid"], reported[0]["offline_uid"].get<QString>().toUpper());
}

TEST_F(Login_Journey, a_refused_login_leaves_the_device_as_it_was) {
    sign_in();
    Test_Notes::write("n1");
    // Taken after the note is written, so the comparisons also prove that the unsent work is kept.
    const QStringList before = stored_data();

    backend.set_fault(Server_Config::Login, Fault::refuse("493"));
    launch();
    wait_for_text(device.facts().id);
    picture("device-refused");
    expect_sent_back("txt_Dispositivo_Desautorizado");
    EXPECT_EQ(stored_data(), before);

    for (const auto& [user, key] :
         {std::pair{Users::unknown, "txt_Error_Not_Exist_User"}, {Users::without_permission, "txt_Sin_Permisos"}}) {
        launch(user);
        accept(); // the change of user
        expect_sent_back(key);
        // Leaves time for anything still running after the dialog to touch the data before it is
        // compared.
        advance(1s);
        EXPECT_EQ(stored_data(), before) << key;
    }

    // The stored user now has no modules on the server, which must end like a missing permission.
    backend.change("users", Users::lucia.upn, {{"Modulos", nlohmann::json::array()}});
    launch();
    expect_sent_back("txt_Sin_Permisos");
    EXPECT_EQ(stored_data(), before);
    EXPECT_EQ(backend.count(Test_Notes::path), 0);
}

TEST_F(Login_Journey, work_done_offline_does_not_go_once_the_sign_in_has_expired) {
    // Valid for one hour, while two pass offline: here the sign-in expires during the session and
    // not before it.
    launch_with(backend.hand_off(Users::lucia, device.clock().now_utc().addSecs(3600)));
    await_login();
    device.set_online(false);
    Test_Notes::write("n1");
    Data_Tools::Resend_Pending();
    advance(2h);
    EXPECT_EQ(pop_up_count(), 0);

    device.set_online(true);
    Data_Tools::Resend_Pending();
    advance(10s);
    EXPECT_EQ(pop_up_count(), 1);
    picture("session-expired");
    // The note's request stays in the queue as waiting, neither dropped nor sent, so that a new
    // sign-in can send it.
    EXPECT_THAT(Request_Manager::Instance().Requests_Dict(),
                ElementsAre(Pointee(Field(&WebRequest::Status, Request_Status::Waiting))));
    EXPECT_EQ(backend.count(Test_Notes::path), 0);

    open(App_Config::BV_Home); // no scene escapes the dialog
    expect_sent_back("txt_Expired_Token_Description", Launcher::Start::afresh);

    sign_in();
    drain();
    EXPECT_THAT(Test_Notes::unsent(), IsEmpty());
}

TEST_F(Login_Journey, another_user_takes_over_once_the_unsent_work_has_gone) {
    sign_in();
    open(App_Config::BV_Home);
    for (const char* uid : {"n1", "n2", "n3"})
        Test_Notes::write(uid);
    // Of the three notes the first two sends are held and the third goes through, which is why the
    // dialog counts 2 left.
    backend.set_fault(Test_Notes::path, Fault::hold().times(2));

    resume_as(Users::marcos);
    wait_for_text(Users::lucia.alias);
    picture("change-user");
    accept();
    wait_for_text("2 " + Data_Tools::Get_Description_By_Module(Shared::modules::CLD));
    picture("sending-previous-work");

    backend.release();
    page().wait_for_text(word("txt_Borrando_Datos"));
    EXPECT_EQ(await_login(), After_Login::site_selection);
    EXPECT_EQ(pop_up_count(), 0);
    // Each note was sent once, and none is stored any more when the other user comes in.
    EXPECT_EQ(backend.count(Test_Notes::path), 3);
    EXPECT_EQ(Test_Notes::stored(), 0);
    EXPECT_EQ(read("txt_User"), "Marcos Iglesias");
}

TEST_F(Login_Journey, a_change_of_user_may_be_declined_and_its_work_given_up) {
    sign_in();
    Test_Notes::write("n1");
    // Fails for good, so the work of the previous user can never leave and the question of giving
    // it up must come.
    backend.set_fault(Test_Notes::path, Fault::fail().always());
    launch(Users::marcos);
    dialog().tap("cancel_Button");
    EXPECT_TRUE(device.lifecycle().has_quit);

    // A new version in between does not make the question go away.
    device.preferences().remove(App_Config::First_Installation + App_Config::Version);
    launch(Users::marcos);
    wait_for_text(Users::lucia.alias);
    accept();
    wait_for_text(word("txt_Change_User_Error"));
    picture("give-up");
    // In this dialog cancelling does not give the work up: the same question is expected again,
    // and only accepting goes on to the login.
    tap("cancel_Button");
    wait_for_text(word("txt_Change_User_Error"));
    EXPECT_EQ(backend.count(Test_Notes::path), 20);
    accept();
    await_login();
    drain();
    EXPECT_EQ(backend.count(Server_Config::User_Change_Notification), 1);
}

TEST_F(Login_Journey, without_a_launcher_the_name_is_typed) {
    // Without the suite an empty hand-off no longer sends the user back; the start offers a field
    // for the name instead.
    deployment().no_suite = true;
    launch_with({});
    type("IF_Upn", Users::unknown.upn);
    tap("btn_Login");
    wait_for_text("[601]");
    accept();

    // The refused name leaves the form usable, so another can be typed without a new launch.
    type("IF_Upn", Users::tom.upn);
    picture("manual");
    tap("btn_Login");
    await_login();
    EXPECT_EQ(read("txt_Title"), "Looking up your wind farms…");
    EXPECT_FALSE(device.lifecycle().has_quit);
}

TEST_F(Login_Journey, the_developer_panel_logs_in_someone_else) {
    sign_in();
    IH_Login_PRE::Load_Login_PRE(Users::lucia.upn);
    dialog().tap("Btn_Use_Previous_User");
    EXPECT_EQ(read("Inpt_Other_User"), Users::lucia.upn);
    picture("developer");
    // Typed with a space in front and another before the @, and still expected to be stored as the
    // user's exact name.
    type("Inpt_Other_User", " marcos.iglesias @torvale.example");
    tap("Btn_Continue_Other_User");
    await_login();
    EXPECT_EQ(DAO_User_Auth::Instance().User()->Upn, Users::marcos.upn);
    EXPECT_TRUE(Shared::login_devpre_hack);
}

TEST_F(Login_Journey, the_start_waits_for_a_migration) {
    std::function<void()> finish;
    install([&](Modules& modules) {
        // The migration is always due and hands out its `done` without calling it, so the test
        // decides when it ends. `launch` must have started it before `finish` is called, as
        // calling an empty function throws.
        modules.add(Layout_Migration{[] { return true; }, [&](std::function<void()> done) { finish = done; }});
    });
    launch();
    EXPECT_EQ(scene(), "00_Start");
    picture("starting");
    finish();
    await_login();
}

} // namespace
