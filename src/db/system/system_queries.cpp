/*
 * Reads single rows of small tables in one database file, and adds a row for each version
 * registered.
 */
#include "db/system/system_queries.h"

#include "core/app_config.h"
#include "db/db_access.h"

namespace {
SQLiteConnection& kel() {
    return database(App_Config::DB_KEL);
}
} // namespace

std::optional<DO_Config_File_Size> DAO_Config_File_Size::Select_File_Size_By_Code(const QString& code) {
    return kel().Table<DO_Config_File_Size>().Where("key = ?", code).FirstOrDefault();
}

void DAO_Version_History::Register_New_Version(const QString& version) {
    DO_Version_History row;
    row.Version = version;
    row.Date = Date_Time::now_utc().to_string(App_Config::DB_DATETIME_SERVER_FORMAT);
    DB_Access::Update_Local_Data(row, App_Config::DB_KEL);
}

QString DAO_Version_History::Last_Version() {
    // Creating the table first lets the SELECT run on a file that has never held it, so a new
    // installation gets a null string and no SQLite_Error.
    kel().CreateTable<DO_Version_History>();
    // When two rows share a Date, the higher rowid wins.
    return kel().Scalar<QString>("SELECT Version FROM DO_Version_History ORDER BY Date DESC, rowid DESC LIMIT 1");
}

std::optional<DO_Debug_Handler> DAO_Debug_Handler::Select_Debug_By_Module(const QString& module) {
    return kel().Table<DO_Debug_Handler>().Where("Module = ?", module).FirstOrDefault();
}
