/*
 * Prepares a signed-in device for download tests without going through a login. The constructor
 * registers a device with the backend, copies one user's rows into the DAO singletons and stores
 * the server's page sizes in the database. A test then starts a module's download and waits for
 * its end, or has download do both.
 */
#include "support/sync/download_test.h"

#include "core/json/reader.h"
#include "db/system/system_rows.h"
#include "net/module.h"
#include "net/security_config.h"
#include "net/users/dao_user.h"
#include "net/users/dao_user_auth.h"
#include "sync/module.h"

namespace {

auto after_the_floors(std::vector<void (*)(Modules&)> modules) {
    modules.insert(modules.begin(), {install_net, install_sync});
    return modules;
}

} // namespace

Download_Test::Download_Test(std::vector<Install> modules, const Backend_Options& options)
    : Database_Test(after_the_floors(std::move(modules))), backend(options) {
    Security_Config::Save({backend.register_device(), true});
    DO_User_Auth user;
    user.AliasUsuario = Users::lucia.alias;
    user.Empresa_Cod = backend.row("users", "AliasUsuario", user.AliasUsuario)["Empresa_Cod"].get<QString>();
    DAO_User_Auth::Instance().set_User(user);
    const auto person = QByteArray::fromStdString(backend.row("persons", "personid", Users::lucia.personid).dump());
    DAO_User::Instance().set_User_Qod(Json::read<DO_User>(person, Json::Reading::lenient));

    const auto page_sizes = QByteArray::fromStdString(backend.rows("page_sizes").dump());
    database(App_Config::DB_KEL).InsertOrReplaceAll(Json::read<std::vector<DO_Tables_Page>>(page_sizes));
    // Clearing comes last, so that tests which compare exact request counts start from an empty
    // journal.
    backend.clear_journal();
}

void Download_Test::start_download(BV_Module module, bool first_time) {
    Sync_Manager::Instance().first_Time = first_time;
    Sync_Manager::Sync_Master_Data_Module(module);
}

// The wait alone proves little, because a download that was broken off is no longer running
// either; it must also have completed.
bool Download_Test::completes(BV_Module module) {
    return eventually([module] { return !Sync_Manager::is_downloading(module); }) &&
           Sync_Manager::has_completed(module);
}

bool Download_Test::download(BV_Module module, bool first_time) {
    start_download(module, first_time);
    return completes(module);
}

int Download_Test::page_size(const QString& path) {
    return backend.row("page_sizes", "ws", path)["page_size"];
}
