/*
 * Drives the application from the launcher's hand-off to the home scene. launch_with and resume_as
 * put a user's hand-off in the device's launcher and clear login_end_; the login manager's signals
 * then fill login_end_ or resetting_, and await_login consumes them. reach_home chains the steps,
 * and their order matters: sites are chosen before the download is awaited, and pop-ups are closed
 * once it has ended.
 */
#include "support/journey/field_journey.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "core/shared.h"
#include "modules/notifications/queries/dao_kel_notification.h"
#include "net/login/login_manager.h"
#include "net/queue/request_manager.h"
#include "ui/scenes/handler.h"

using namespace std::chrono_literals;

void Field_Journey::launch_with(const QString& hand_off) {
    device.launcher().user = hand_off;
    login_end_.reset();
    restart();

    // Connected after restart, to the new run's login manager, and before begin, so that no signal
    // of the login is missed.
    const Login_Manager* login = &Login_Manager::Instance();
    QObject::connect(login, &Login_Manager::signed_in, [this](After_Login next) { login_end_ = next; });
    QObject::connect(login, &Login_Manager::resetting, [this] { resetting_ = true; });
    Application::begin();
    draw();
}

void Field_Journey::resume_as(const Test_User& user) {
    device.launcher().user = backend.hand_off(user);
    // The connections made in launch_with still serve, so the application must have been launched
    // before.
    login_end_.reset();
    emit device.lifecycle().resumed();
    draw();
}

After_Login Field_Journey::await_login() {
    wait_until([this] { return login_end_ || resetting_; }, "the login");
    if (std::exchange(resetting_, false))
        advance(100ms);
    // After a reset the login may still be under way, hence a second wait. The exchange below
    // empties login_end_, so the next call waits for a new login.
    wait_until([this] { return login_end_.has_value(); }, "the login");
    return *std::exchange(login_end_, std::nullopt);
}

After_Login Field_Journey::sign_in(const Test_User& user) {
    launch(user);
    return await_login();
}

void Field_Journey::reach_home(const Test_User& user) {
    if (sign_in(user) == After_Login::site_selection)
        choose_all_sites();
    await_download();
    close_pop_ups();
    DAO_KEL_Notification::Update_Date_Notify(); // or every visit to the home scene would announce them again
}

void Field_Journey::choose_all_sites() {
    await_sites();
    // The second button is tapped only if the selection changed.
    const bool changes = !is_on("Btn_Select_All");
    if (changes)
        tap("Btn_Select_All");
    tap("Btn_Accept");
    if (changes)
        tap("accept_Button");
}

void Field_Journey::await_sites() {
    wait_for("Pnl_Searching");
    advance(1s);
}

void Field_Journey::await_download() {
    wait_for_scene(App_Config::BV_Home);
    wait_until([] { return Shared::Downloaded_KEL; }, "the download");
    if (ConnectionManager::Connected())
        drain();
}

void Field_Journey::close_pop_ups() {
    // The count is taken once: three pop-ups give three rounds, whatever opens meanwhile.
    for (int left = pop_up_count(); left > 0; --left) {
        find_in_scene<Handler>()->Destroy();
        draw();
    }
}

void Field_Journey::stop_after_login() {
    install([](Modules& modules) {
        for (const After_Login step : {After_Login::site_selection, After_Login::downloads})
            modules.add(Login_Continuation{step, [] {}});
    });
}

void Field_Journey::drain() {
    const auto idle = [] { return Request_Manager::Instance().All_Request_Done(); };
    // wait_until draws after its condition has held, which may queue further requests, so idleness
    // is checked again.
    do
        wait_until(idle, "the queue to empty");
    while (!idle());
}
