/*
 * Runs the download that follows a login against a test backend that fails, refuses or drops
 * requests, and checks the order, the repeats and the tables that result. Some tests let
 * download_all run to the end; others begin the download and move the device's clock by hand to
 * look at the pauses between attempts. Request counts come from the backend's journal, which has
 * to be cleared when just a later download matters.
 */
#include "db/dao.h"
#include "modules/assets/module.h"
#include "modules/documents/module.h"
#include "modules/notifications/module.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/module.h"
#include "net/login/tools_mfa.h"
#include "net/server_config.h"
#include "net/users/dao_user_auth.h"
#include "support/session/test_session.h"
#include "sync/first_download/sh_animation_download.h"
#include "sync/module.h"

using namespace testing;
using namespace Server_Config;

namespace {

struct After_The_Login : Test, Test_Session {
    After_The_Login()
        : Test_Session({.modules = {install_sync, install_assets, install_documents, install_notifications,
                                    install_pending_jobs}}) {}

    static int machines() { return database(App_Config::DB_KEL).Scalar<int>("SELECT COUNT(*) FROM DO_KEL_machine"); }
    // Destroys the instance before asking for it again, so that the signature is read by a new one
    // and not taken from what the earlier one held in memory.
    static QString stored_signature() {
        DAO_User_Auth::Destroy_();
        return DAO_User_Auth::Instance().User()->schema_signature;
    }
    // Context object for connections to singletons: when the fixture is destroyed the connection
    // goes with it, so a later signal cannot reach a lambda whose captured locals are gone.
    QObject watcher;

    QString servers_signature() {
        return backend.row("users", "AliasUsuario", Users::lucia.alias)["schema_signature"].get<QString>();
    }
};

TEST_F(After_The_Login, failed_requests_are_repeated_and_the_download_keeps_its_order) {
    backend.set_fault(KEL_machine_get_list, Fault::fail().times(3));
    backend.set_fault(KEL_machine_set_sites, Fault::drop_after_applying());
    download_all();

    // Three failures and the attempt that succeeds make 4. The second request was applied by the
    // server but its answer was lost, so it is sent once more and makes 2.
    EXPECT_EQ(backend.count(KEL_machine_get_list), 4);
    EXPECT_EQ(backend.count(KEL_machine_set_sites), 2);
    const QStringList paths = backend.paths();
    EXPECT_TRUE(paths[paths.indexOf(Tables_Pag) - 1].startsWith("kel/notification/"));
    EXPECT_LT(paths.lastIndexOf(Tables_Pag), paths.indexOf(KEL_machine));
    EXPECT_EQ(machines(), 26);
    EXPECT_EQ(stored_signature(), servers_signature());
    EXPECT_EQ(Data_Sync_Manager::Instance().Get_Download_State(), Data_Sync_Manager::Workorder_Download_Phase::Waiting);
}

TEST_F(After_The_Login, page_sizes_refused_are_asked_again_after_a_pause_that_doubles) {
    backend.set_fault(Tables_Pag, Fault::refuse().times(2));
    begin_download();

    for (const auto [asked, pause] : {std::pair(1, 1000ms), {2, 2000ms}}) {
        ASSERT_TRUE(eventually([&] { return backend.count(Tables_Pag) == asked; }));
        // Lets the refusal be handled, so that the pause has begun before the clock moves. One
        // millisecond short of it nothing may be asked; the last millisecond brings the next
        // request.
        drain();
        device.clock().advance(pause - 1ms);
        EXPECT_EQ(backend.count(Tables_Pag), asked);
        EXPECT_EQ(backend.count(KEL_machine), 0);
        device.clock().advance(1ms);
    }

    await_download();
    EXPECT_EQ(backend.count(Tables_Pag), 3);
    EXPECT_EQ(machines(), 26);
}

TEST_F(After_The_Login, offline_after_a_refusal_the_download_goes_on_without_page_sizes) {
    bool under_way = false;
    QObject::connect(&SH_Animation_Download::Instance(), &SH_Animation_Download::under_way, &watcher,
                     [&] { under_way = true; });
    // Ten refusals are more than the test uses up, so the download cannot go on because the server
    // gave in.
    backend.set_fault(Tables_Pag, Fault::refuse().times(10));
    begin_download();
    ASSERT_TRUE(eventually([&] { return backend.count(Tables_Pag) == 1; }));
    drain();

    device.set_online(false);
    // The first pause ends here, but without a connection no second request goes out: the count
    // stays at 1 and the download is announced as under way.
    device.clock().advance(1s);

    EXPECT_TRUE(under_way);
    EXPECT_EQ(backend.count(Tables_Pag), 1);
}

TEST_F(After_The_Login, the_next_login_refreshes_maximo_instead_of_fetching_it) {
    download_all();
    restart();
    sign_in();
    backend.clear_journal();
    download_all();

    EXPECT_EQ(backend.count(KEL_machine_get_list), 0);
    EXPECT_EQ(backend.count(JDBC_USER_MATES), 0);
    EXPECT_GT(backend.count(KEL_machine), 0);
    EXPECT_EQ(Data_Sync_Manager::Instance().Get_Download_State(), Data_Sync_Manager::Workorder_Download_Phase::Waiting);
}

TEST_F(After_The_Login, a_profile_changed_elsewhere_is_downloaded_again_in_the_same_run) {
    download_all();
    Tools_MFA::Reset_To_Login();
    backend.choose_turbines(Users::lucia, "NAV.ALV.");
    // Makes the server's signature differ from the stored one. No restart follows, so the new
    // login has to notice it in the running program, and the machines go from 26 to 12.
    backend.change("users", Users::lucia.upn, {{"schema_signature", "another"}});
    sign_in();
    download_all();

    EXPECT_EQ(machines(), 12);
    EXPECT_EQ(stored_signature(), servers_signature());
}

TEST_F(After_The_Login, a_resynchronisation_fills_the_tables_again) {
    download_all();
    bool completed = false;
    // Connected after the first download, so its completion cannot be mistaken for that of the
    // second. The check for zero machines likewise proves that the 26 at the end are new rows.
    QObject::connect(&SH_Animation_Download::Instance(), &SH_Animation_Download::completed, [&] { completed = true; });
    Tools_MFA::Reset_Sync_Values();
    ASSERT_EQ(machines(), 0);

    ASSERT_TRUE(eventually([&] { return completed; }));
    EXPECT_EQ(machines(), 26);
}

} // namespace
