/*
 * Prepares the stored data at start-up and sets the language. A marker in the preferences, whose
 * name contains the version, tells whether this version has started before; if not, the old files
 * and preferences are dropped and the data is migrated before the tables are completed.
 */
#include "net/start_up/start_up.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/system/system_queries.h"
#include "db/table_entry.h"
#include "net/security_config.h"
#include "net/start_up/migrations.h"
#include "net/users/binary_file_manager.h"
#include "net/users/dao_user_auth.h"
#include "net/users/data_owner.h"
#include "platform/device.h"

namespace {

QString first_run_marker() {
    return App_Config::First_Installation + App_Config::Version;
}

void begin_new_version() {
    Data_Owner::remember();
    for (const QString& file : {QString(Security_Config::archivo_Configuracion), App_Config::User_File,
                                App_Config::Sync_Data_File, App_Config::User_Conf_File})
        Binary_File_Manager::remove_file(file);

    // Migrations compare their version with the last one registered, so they must run before the
    // new version is registered, or they would be skipped.
    Data_Tools::MigrateReportHeader();
    Data_Tools::MigratePendings();
    DAO_Version_History::Register_New_Version(App_Config::Version);

    Preferences& preferences = device().preferences();
    preferences.clear();
    // The monthly purge of old reports counts from today.
    preferences.set("Monthly_OPC_Date", Date_Time::now_utc().to_string(App_Config::DB_DATETIME_ONLY_DATE));
    // Set after `clear`, which would wipe it. A start broken off before this line goes through the
    // whole function again.
    preferences.set(first_run_marker(), "Done");
    Shared::update_Instalation = true;
}

} // namespace

void Start_Up::Check_First_Installation() {
    // Must precede `begin_new_version`, which registers the new version and would make this
    // migration look done.
    Data_Tools::MigrateMatesAndMachines();
    if (device().preferences().text(first_run_marker()).isEmpty())
        begin_new_version();
    // Only now: this adds missing columns, which would hide an old layout from its migration.
    Data_Tools::Create_Tables_If_Not_Exists();
}

void Start_Up::restore_language() {
    const auto user = DAO_User_Auth::Instance().User();
    LocalizationManager::SetLang(user ? user->language() : App_Config::Language_es_ES);
}
