#pragma once

#include "net/login/login_steps.h"
#include "support/backend/test_backend.h"
#include "support/journey/journey.h"

/// A journey that begins where a technician's does: at the launcher, with a back end running.
class Field_Journey : public Journey {
public:
    explicit Field_Journey(const Backend_Options& options = {}) : backend(options) {}
    ~Field_Journey() override { stop(); }

    /// Starts the application anew, as the launcher would. It waits for nothing.
    void launch(const Test_User& user = Users::lucia) { launch_with(backend.hand_off(user)); }
    void launch_with(const QString& hand_off);
    /// Brings the running application back to the front, with that user.
    void resume_as(const Test_User& user);

    /// Waits until the login has succeeded, moving the clock through a reset of the data.
    After_Login await_login();
    After_Login sign_in(const Test_User& user = Users::lucia);

    /// The whole way from the launcher: signs in, chooses every site if asked to, waits for the download, and leaves
    /// the user at home with no pop-up open. Offline it only signs in.
    void reach_home(const Test_User& user = Users::lucia);
    /// Waits until the tree of sites is ready to be worked.
    void await_sites();
    void choose_all_sites();
    /// Waits for the home scene, and for the end of the download behind it.
    void await_download();
    /// Removes every pop-up, without answering it.
    void close_pop_ups();

    /// From the next launch on nothing follows the login, neither site selection nor downloads: for a test that then
    /// opens a scene on rows of its own.
    void stop_after_login();

    /// Waits until every queued request has been answered and handled.
    void drain();

    Test_Backend backend;

protected:
    QStringList server_texts() override { return backend.texts(); }

private:
    std::optional<After_Login> login_end_;
    bool resetting_ = false;
};
