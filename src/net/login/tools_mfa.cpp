/*
 * Tests whether the sign-in has run out and carries out the ways back from the signed-in state.
 * The resets run the entries that other modules have registered, so this code need not know their
 * services. They act on the state in `Shared`, and `Session` tells the screens what has happened.
 */
#include "net/login/tools_mfa.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "core/shared.h"
#include "db/clean_db.h"
#include "net/login/session.h"
#include "net/queue/request_manager.h"
#include "platform/device.h"

namespace {

template <class Entry>
void run_all() {
    for (const Entry& entry : Modules::all<Entry>())
        entry.run();
}

} // namespace

bool Tools_MFA::Is_Token_Expired() {
    // The moment of expiry itself counts as expired, since only an earlier time passes.
    if (!ConnectionManager::Connected() || Date_Time::now_utc() < Shared::Date_Expiration_Token)
        return false;
    emit Session::Instance().sign_in_expired();
    return true;
}

void Tools_MFA::Reset_To_Login() {
    if (Session::Instance().login_scene)
        return;
    // The services end while the shared state and the queue are still there. The signal comes
    // last, so that its listeners find both already discarded.
    run_all<On_Return_To_Login>();
    Shared::Reset_Default();
    Request_Manager::Destroy_();
    emit Session::Instance().returned_to_login();
}

void Tools_MFA::Reset_To_Suite(bool restart_suite) {
    if (App_Config::NO_SUITE())
        return;
    const auto start = restart_suite ? Launcher::Start::afresh : Launcher::Start::as_left;
    if (const auto failure = device().launcher().start_application(Server_Config::settings().launcher_package, start))
        qInfo().noquote() << "Error intentando lanzar la suite" << *failure;
    // Quits even when the launcher could not be started; that failure is only logged.
    device().lifecycle().quit();
}

bool Tools_MFA::Get_Set_Android_Permission(const QString& permission) {
    Permissions& permissions = device().permissions();
    return permissions.is_granted(permission) || permissions.request(permission);
}

void Tools_MFA::Reset_Sync_Values() {
    Clean_DB::clean_All_DBS_Not_Async();
    run_all<On_Resynchronisation>();
}

void Tools_MFA::Reset_Snyc_Configure() {
    if (Session::Instance().login_scene)
        return;
    run_all<On_Reconfiguration>();
    Shared::Downloaded_KEL = false;
    Shared::destroyed_Prefab = false;
    Shared::from_Profile_Configuration = true;
}
