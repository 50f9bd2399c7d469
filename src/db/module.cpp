/*
 * Signs up the system tables kept in App_Config::DB_KEL, each with its own reset rule, and passes
 * on the function that looks up a channel's log switch in one of them.
 */
#include "db/module.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/modules.h"
#include "db/db_access.h"
#include "db/system/system_queries.h"
#include "db/table_entry.h"

namespace {

// The log starts before the tables are created, and has to start even when the file is unusable.
std::optional<int> stored_log_switch(const QString& channel) try {
    DB_Access::Create_Table_If_Not_Exists<DO_Debug_Handler>(App_Config::DB_KEL);
    const auto row = DAO_Debug_Handler::Select_Debug_By_Module(channel);
    // A channel without a row gives the same empty answer as a file that fails, so the caller
    // cannot tell them apart.
    return row ? std::optional(row->Log) : std::nullopt;
} catch (const SQLite_Error&) {
    return std::nullopt;
}

} // namespace

void install_db(Modules& modules) {
    const QString& kel = App_Config::DB_KEL;
    modules.add(table<DO_KEL_Last_Sync_Dates>(kel, Reset::always));
    modules.add(table<DO_Config_File_Size>(kel, Reset::always));
    modules.add(table<DO_Version_History>(kel, Reset::keeps_unsent));
    modules.add(table<DO_Tables_Page>(kel, Reset::keeps_unsent));
    modules.add(table<DO_Debug_Handler>(kel, Reset::never));
    modules.add(Log_Switch_Source{stored_log_switch});
}
