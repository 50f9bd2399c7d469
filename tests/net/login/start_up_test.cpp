/*
 * Exercises what happens around a start of the program: version migrations, the forgetting that
 * comes with a new version, the launcher's hand-off, a resume under another user and the expiry of
 * the sign-in. Tests fake an update by rewinding the recorded version and removing the preference
 * that marks the present one as installed, then starting again. Results are read back from
 * preferences, settings files, the database and the static fields of Shared, which a hand-off or a
 * start fills.
 */
#include "core/deployment.h"
#include "db/dao.h"
#include "db/system/system_queries.h"
#include "launcher/hand_off.h"
#include "net/login/session.h"
#include "net/login/tools_mfa.h"
#include "net/queue/request_manager.h"
#include "net/start_up/intentreceiver.h"
#include "net/start_up/migrations.h"
#include "net/start_up/start_up.h"
#include "net/user_change/change_user.h"
#include "net/users/shared_user.h"
#include "support/session/test_session.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

struct Starting : Test, Test_Session {
    Starting() : Test_Session({.signed_in = false}) {}

    // Names come sorted, as QDir does by default, so a test may compare them in order.
    QStringList settings_files() { return QDir(device.folders().data).entryList({"*.gd"}); }
};

TEST(Migrations, run_by_the_text_of_the_last_version) {
    using enum Version_Migration::Step;
    // Versions are compared as text, character by character: "3.9" sorts after "3.211.00", so
    // nothing runs for it although 9 is less than 211. A null version stands for a device with no
    // recorded version, where there is nothing to migrate.
    const std::pair<const char*, std::vector<Version_Migration::Step>> cases[] = {
        {nullptr, {}},
        {"3.080", {mates_and_machines, report_header, pendings}},
        {"3.200.10", {mates_and_machines, pendings}},
        {"3.211.00", {pendings}},
        {"3.9", {}},
    };
    for (const auto& [last_version, expected] : cases) {
        Test_Device device;
        std::vector<Version_Migration::Step> run;
        // Added in the reverse of the expected order, so the result shows that the step decides
        // the sequence and not the registration.
        for (const auto step : {pendings, report_header, mates_and_machines})
            Modules::Instance().add(Version_Migration{step, [&run, step] { run.push_back(step); }});
        if (last_version)
            DAO_Version_History::Register_New_Version(last_version);
        // Puts a day between the recorded version and the start, so that the two do not share a
        // time.
        device.clock().advance(24h);

        Start_Up::Check_First_Installation();
        // The second check must find nothing to do: a step that ran again would appear twice in
        // run.
        Start_Up::Check_First_Installation();
        EXPECT_EQ(run, expected) << QString(last_version);
    }
}

TEST_F(Starting, a_new_version_forgets_the_device_and_the_user_once) {
    sign_in();
    device.preferences().set("Last_Update", "yesterday");
    // The version has not changed here, so this restart must keep the settings files and the
    // preference.
    restart();
    EXPECT_EQ(settings_files().size(), 5);
    EXPECT_FALSE(Shared::update_Instalation);
    EXPECT_TRUE(device.preferences().has("Last_Update"));

    auto& db = database(App_Config::DB_KEL);
    // The recorded version is now an older one; with the preference removed below, the next start
    // counts as the first of a new version.
    db.Execute("UPDATE DO_Version_History SET Version = '3.200.10', Date = '2023-01-01 00:00:00'");
    db.Execute("INSERT INTO DO_KEL_Last_Sync_Dates (Table_Name, Table_Date) VALUES ('DO_KEL_deployment', '2026')");
    device.preferences().remove("First_Installation3.250.05");
    restart();
    EXPECT_THAT(settings_files(), ElementsAre("data_owner.gd", "user_qod.gd"));
    EXPECT_TRUE(Shared::update_Instalation);
    EXPECT_FALSE(device.preferences().has("Last_Update"));
    EXPECT_EQ(device.preferences().text("Monthly_OPC_Date"), "10/03/2026");
    EXPECT_EQ(DAO_Version_History::Last_Version(), App_Config::Version);
    // One row remains, with its date put back to 1900 instead of the 2026 inserted above: the sync
    // date is reset, not dropped.
    EXPECT_THAT(database(App_Config::DB_KEL).Query<QString>("SELECT Table_Date FROM DO_KEL_Last_Sync_Dates"),
                ElementsAre("1900-01-01 00:00:00"));
}

TEST_F(Starting, a_migration_sees_the_layout_of_the_older_version) {
    auto& db = database(App_Config::DB_KEL);
    // Rebuilds the table as an older version would have left it, without the consent column.
    db.Execute("DROP TABLE DO_Login_Offline");
    db.Execute("CREATE TABLE DO_Login_Offline (offline_uid TEXT PRIMARY KEY, user_uid TEXT)");
    db.Execute("UPDATE DO_Version_History SET Version = '3.200.10', Date = '2023-01-01 00:00:00'");
    device.preferences().remove(App_Config::First_Installation + App_Config::Version);
    // Empty until the migration runs, so a migration that was skipped fails the comparison with
    // false as well.
    std::optional<bool> had_column;
    Modules::Instance().add(Version_Migration{
        Version_Migration::pendings, [&] { had_column = db.Column_Names("DO_Login_Offline").contains("consent"); }});

    Start_Up::Check_First_Installation();
    EXPECT_EQ(had_column, false);
    // The same check adds the column, but after the migrations: one that reads old tables can
    // count on finding them unaltered.
    EXPECT_TRUE(db.Column_Names("DO_Login_Offline").contains("consent"));
}

TEST_F(Starting, reads_the_hand_off_and_keeps_it_through_an_unusable_one_or_one_without_an_expiry) {
    const auto hand_over = [&](const QString& payload) {
        device.launcher().user = payload;
        return IntentReceiver::Init_Intent();
    };
    const auto encrypted = [](const char* text) { return launcher::encrypt(text, deployment().launcher_key); };

    // With nothing handed over before, an empty payload gives no user. The same payload succeeds
    // further down, because the earlier hand-off still stands.
    EXPECT_FALSE(hand_over({}));
    EXPECT_TRUE(hand_over(encrypted(R"({"upn":"ana@x","ExpiresOn":"2026-03-10T12:00:00+02:00"})")));
    // The offset is applied: 12:00 at +02:00 is 10:00 UTC. The key "upn" in lower case is accepted
    // too.
    EXPECT_EQ(Shared::Date_Expiration_Token, Date_Time(2026, 3, 10, 10));
    EXPECT_TRUE(hand_over({}));
    // In turn: text that is not Base64, Base64 that holds no hand-off, JSON that is not an object,
    // and an object without a user.
    for (const QString& unusable : {QString("not Base64!"), QString("AAAA"), encrypted("[1]"), encrypted("{}")})
        EXPECT_FALSE(hand_over(unusable)) << unusable;
    // What is left of a hand-off that was cut short, or of one whose expiry cannot be read.
    for (const char* without_expiry :
         {R"({"UPN":"eva@x"})", R"({"UPN":"eva@x","ExpiresOn":null})", R"({"UPN":"eva@x","ExpiresOn":""})",
          R"({"UPN":"eva@x","ExpiresOn":"soon"})", R"({"UPN":"eva@x","ExpiresOn":{}})"})
        EXPECT_FALSE(hand_over(encrypted(without_expiry))) << without_expiry;
    EXPECT_EQ(Shared::SuiteLogin.UPN, "ana@x");
    EXPECT_EQ(Shared::Date_Expiration_Token, Date_Time(2026, 3, 10, 10));

    // A past expiry is still a readable one, so the hand-off replaces the user; judging the date
    // is left to others.
    EXPECT_TRUE(hand_over(encrypted(R"({"UPN":"eva@x","ExpiresOn":"2020-01-01T00:00:00Z"})")));
    EXPECT_EQ(Shared::SuiteLogin.UPN, "eva@x");
    EXPECT_EQ(Shared::Date_Expiration_Token, Date_Time(2020, 1, 1));
}

TEST_F(Starting, a_resume_with_another_user_returns_to_the_login) {
    sign_in();
    Change_User::Init();
    int returns = 0;
    Modules::Instance().add(On_Return_To_Login{[&] { ++returns; }});
    // Offline, the request stays in the queue, which lets the last check show that the return
    // empties it.
    device.set_online(false);
    Request_Manager::Instance().Create_Request(make_request("echo", "{}"));
    const auto resume_as = [&](const Test_User& user) {
        device.launcher().user = backend.hand_off(user);
        emit device.lifecycle().resumed();
    };

    resume_as(Users::lucia);
    // While this flag is set, a hand-off for another user does not cause a return.
    Shared::login_devpre_hack = true;
    resume_as(Users::marcos);
    Shared::login_devpre_hack = false;
    EXPECT_EQ(returns, 0);

    // The same hand-off as before now counts, and causes one return.
    resume_as(Users::marcos);
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(Request_Manager::Instance().All_Request_Done());
}

TEST_F(Starting, the_sign_in_expires_on_the_dot_and_only_online) {
    Shared::Date_Expiration_Token = Date_Time::now_utc() + 1s;
    EXPECT_FALSE(Tools_MFA::Is_Token_Expired());
    // The clock now stands exactly at the expiry, which already counts as expired; one second
    // earlier it did not.
    device.clock().advance(1s);
    EXPECT_EQ(Request_Manager::Instance().Create_Request(make_request("echo", "{}")), "");
    // The date has still passed, but offline it is not held against the user.
    device.set_online(false);
    EXPECT_FALSE(Tools_MFA::Is_Token_Expired());
}

} // namespace
