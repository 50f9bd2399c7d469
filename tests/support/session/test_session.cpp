/*
 * Runs the application's services without screens against a test back end, from start-up through
 * login to the first download. Signals from the login and download singletons set fields of the
 * session, and the awaiting methods run the event loop until those fields change. A login has to
 * succeed before a download can begin, because its outcome names the step to go on with.
 */
#include "support/session/test_session.h"

#include "db/module.h"
#include "modules/assets/sites/ih_show_sites.h"
#include "net/analytics/firebase_manager.h"
#include "net/login/ih_login_mfa.h"
#include "net/login/login_manager.h"
#include "net/login/registration_manager.h"
#include "net/module.h"
#include "net/queue/request_manager.h"
#include "net/security_config.h"
#include "net/start_up/intentreceiver.h"
#include "net/start_up/start_up.h"
#include "sync/first_download/sh_animation_download.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

// `backend` is declared before `options_` and so is initialised first, while `options` has not yet
// been moved from.
Test_Session::Test_Session(Session_Options options) : backend(options.backend), options_(std::move(options)) {
    start();
    if (options_.signed_in) {
        sign_in();
        drain();
        // Drops what the login itself sent, so a test finds only its own requests in the journal.
        backend.clear_journal();
    }
}

void Test_Session::start() {
    Modules& modules = Modules::Instance();
    // The database and network go in before the modules under test.
    install_db(modules);
    install_net(modules);
    for (const auto& install : options_.modules)
        install(modules);

    Start_Up::Check_First_Installation();
    Start_Up::restore_language();
    Firebase_Manager::Initialize_Firebase();

    const Login_Manager* login = &Login_Manager::Instance();
    QObject::connect(login, &Login_Manager::signed_in, [this](After_Login next) { outcome_.next = next; });
    QObject::connect(login, &Login_Manager::failed, [this](const Login_Error& error) { outcome_.error = error; });
    QObject::connect(login, &Login_Manager::resetting, [this] { resetting_ = true; });
}

void Test_Session::restart() {
    Services::shut_down();
    settle();
    start();
}

void Test_Session::begin_login(const Test_User& user) {
    device.launcher().user = backend.hand_off(user);
    ASSERT_TRUE(IntentReceiver::Init_Intent());
    // Registers only a device that has no stored security configuration and is online; offline,
    // the login goes ahead without it.
    if (!Security_Config::Load() && ConnectionManager::Connected()) {
        Registration_Manager::Instance().Register();
        ASSERT_TRUE(eventually(Security_Config::Load));
    }

    // Cleared before the login starts, so that an earlier result is not taken for this one.
    outcome_ = {};
    IH_Login_MFA& login = IH_Login_MFA::Instance();
    // Outside production a developer choice may come up; it is answered with the actual user. The
    // connection ends once it has fired, so answers do not pile up over several logins.
    if (ConnectionManager::Connected() && Server_Config::enviroment != Server_Config::Enviroment::PRO)
        QObject::connect(&login, &IH_Login_MFA::developer_choice_due, &login,
                         &IH_Login_MFA::Continue_Login_PRE_Actual_User, Qt::SingleShotConnection);
    login.Login(user.upn);
}

Test_Session::Outcome Test_Session::await_login() {
    const auto ended = [this] { return outcome_.next || outcome_.error; };
    EXPECT_TRUE(eventually([&] { return ended() || resetting_; }));
    // Reads and clears the flag in one step, leaving it unset for the next login. After a reset,
    // the login goes on only once the test clock has moved.
    if (std::exchange(resetting_, false)) {
        device.clock().advance(100ms);
        EXPECT_TRUE(eventually(ended));
    }
    return outcome_;
}

Test_Session::Outcome Test_Session::log_in(const Test_User& user) {
    begin_login(user);
    return await_login();
}

void Test_Session::sign_in() {
    if (const auto error = log_in(options_.user).error)
        FAIL() << "The login was refused: " << error->message();
}

void Test_Session::download_all() {
    begin_download();
    // A fatal assertion in `begin_download` returns only from that method, so the failure must be
    // checked here before waiting.
    if (!testing::Test::HasFatalFailure())
        await_download();
}

void Test_Session::begin_download() {
    ASSERT_TRUE(outcome_.next) << "Nobody has logged in";
    // Both connections below hang on this object: replacing or resetting it cuts them.
    download_watcher_ = std::make_unique<QObject>();
    downloaded_ = false;
    QObject::connect(&SH_Animation_Download::Instance(), &SH_Animation_Download::completed, download_watcher_.get(),
                     [this] { downloaded_ = true; });
    QObject::connect(&IH_Show_Sites::Instance(), &IH_Show_Sites::choice_due, download_watcher_.get(),
                     [](Locations machines) {
                         // Worked out before the loop marks every machine as chosen. With two of
                         // three chosen it is true; with all chosen, or an empty list, it is
                         // false.
                         const bool changed = !std::ranges::all_of(machines, &Location_Filter::is_chosen);
                         for (Location_Filter& machine : machines)
                             machine.visualiza = "1";
                         IH_Show_Sites::Instance().Set_Sites_Filter(machines, changed);
                     });

    // Looks among the installed modules for the one whose step matches the login's outcome.
    const auto* continuation = Modules::find(&Login_Continuation::step, *outcome_.next);
    ASSERT_TRUE(continuation) << "No installed module goes on from the login";
    continuation->start();
}

void Test_Session::await_download() {
    // On a timeout, the message lists what the back end refused.
    ASSERT_TRUE(eventually([this] { return downloaded_; })) << backend.refusals().join('\n').toStdString();
    download_watcher_.reset();
    drain();
}

// Handling an answer may queue further requests, so the queue is checked again after settling, and
// the loop ends only when it is still empty.
void Test_Session::drain() {
    do {
        ASSERT_TRUE(eventually([] { return Request_Manager::Instance().All_Request_Done(); }));
        settle();
    } while (!Request_Manager::Instance().All_Request_Done());
}
