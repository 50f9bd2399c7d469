#pragma once

#include "core/modules.h"
#include "net/login/login_error.h"
#include "net/login/login_steps.h"
#include "support/backend/test_backend.h"
#include "support/device/test_device.h"

#include <QObject>

#include <memory>

struct Session_Options {
    /// Signs up the modules under test, at every start. The database and network floors are always there.
    std::vector<std::function<void(Modules&)>> modules = {};
    Test_User user = Users::lucia;
    Backend_Options backend = {};
    /// Off for tests of the login itself: the application has then started, and no more.
    bool signed_in = true;
};

/// The application without its screens: started, registered and signed in with a stand-in back end of its own, whose
/// journal starts empty.
///
///     struct Sending : testing::Test, Test_Session {
///         Sending() : Test_Session({.modules = {install_assets, install_checklists}}) {}
///     };
class Test_Session {
public:
    /// How a login has ended; with neither while it has not.
    struct Outcome {
        std::optional<After_Login> next;
        std::optional<Login_Error> error;
    };

    explicit Test_Session(Session_Options options = {});

    /// Ends the run and starts another on the same data. Nobody is signed in yet.
    void restart();

    /// Hands the user over, registers the device if need be, and starts the login.
    void begin_login(const Test_User& user);
    /// Waits until that login has ended, moving the clock through a reset of the data.
    Outcome await_login();
    Outcome log_in(const Test_User& user);
    /// Logs in the user of the options, and fails the test if that is refused.
    void sign_in();

    /// Goes on from the login as the application would: chooses every site if it is asked to, and waits until all the
    /// installed modules have been downloaded. It needs `install_sync` and `install_assets`.
    void download_all();
    /// The two halves of `download_all`, for a test that moves the clock in between.
    void begin_download();
    void await_download();

    /// Waits until every queued request has been answered and handled.
    void drain();

    Test_Device device;
    Test_Backend backend;

private:
    void start();

    Session_Options options_;
    Outcome outcome_;
    bool resetting_ = false;
    std::unique_ptr<QObject> download_watcher_;
    bool downloaded_ = false;
};
