/*
 * Hooks the resume of the application when the instance is made, and from there runs the return to
 * the login as a routine kept in `returning_`.
 */
#include "net/user_change/change_user.h"

#include "core/shared.h"
#include "net/login/ih_login_mfa.h"
#include "net/login/tools_mfa.h"
#include "net/queue/request_manager.h"
#include "net/start_up/intentreceiver.h"
#include "net/users/data_owner.h"
#include "net/users/shared_user.h"
#include "platform/device.h"

using namespace std::chrono_literals;

namespace {

bool has_sends_on_their_way() {
    const auto is_on_its_way = [](const Request_Ptr& request) { return request->Status == Request_Status::Sended; };
    return std::ranges::any_of(Request_Manager::Instance().Requests_Dict(), is_on_its_way);
}

} // namespace

Change_User::Change_User() {
    connect(&device().lifecycle(), &Lifecycle::resumed, this, [this] {
        // The order matters: while a return is running the intent is not read again, and the users
        // are compared only once `Init_Intent` has succeeded.
        if (Shared::login_devpre_hack || returning_.is_running() || !IntentReceiver::Init_Intent() ||
            !IH_Login_MFA::launcher_user_differs())
            return;
        qInfo().noquote() << "CHANGE_USER: saved.upn:" << Data_Owner::find()->Upn
                          << "// Shared.SuiteLogin?.UPN:" << Shared::SuiteLogin.UPN;
        returning_ = return_to_login();
    });
}

Routine Change_User::return_to_login() {
    Request_Manager::Instance().stop_sending();
    // Looks once a second, at most 30 times, and stops as soon as nothing is on its way. The reset
    // then goes ahead even if an answer is still missing.
    for (std::chrono::seconds waited{0}; waited < patience && has_sends_on_their_way(); waited += 1s)
        co_await wait(1s);
    Tools_MFA::Reset_Snyc_Configure();
    Tools_MFA::Reset_To_Login();
}
