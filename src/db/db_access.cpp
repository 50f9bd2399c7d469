#include "db/db_access.h"

#include "core/app_config.h"
#include "core/run_state.h"
#include "db/mapping/table_mapping.h"
#include "platform/device.h"
#include "platform/files.h"

#include <QDir>
#include <sqlite3.h>

#include <map>
#include <mutex>

namespace {

using Instances = std::map<QString, std::unique_ptr<DB_Access>>;
RUN_STATE(Instances, instances);
std::mutex instances_mutex;

/// What a user captures or types, and whatever names her, is overwritten as it is deleted, so that the next user's
/// session cannot find it in the free pages of a file. Only the files of the documents and of the communications hold
/// nothing but what the server serves to everyone, and are left as SQLite was built.
SQLiteConnection::Deleted_Content deleted_content_of(const QString& db) {
    using enum SQLiteConnection::Deleted_Content;
    return db == App_Config::DB_Document_Binary || db == App_Config::DB_Notification_Binary ? as_built : overwritten;
}

} // namespace

DB_Access& DB_Access::Instance(const QString& db) {
    const std::scoped_lock lock(instances_mutex);
    std::unique_ptr<DB_Access>& instance = instances[db];
    if (!instance)
        instance.reset(new DB_Access(Get_DB_Path(db), deleted_content_of(db)));
    return *instance;
}

QString DB_Access::Get_DB_Path(const QString& db) {
    const Folders& folders = device().folders();
    for (const QString& folder : folders.removable) {
        if (!QDir(folder).exists())
            continue;
        // Like the data folder, it is for the user alone.
        if (!make_private_folder(folder))
            qWarning().noquote() << "Others may be able to read the databases in" << folder;
        return QDir(folder).filePath(db);
    }
    return folders.in_data(db);
}

void DB_Access::Override_Table(const Row_Description& row, const Rows_View& new_Content, const QString& db) {
    SQLiteConnection& connection = database(db);
    connection.RunInTransaction([&] {
        connection.Recreate_Table(row);
        connection.InsertAll(new_Content);
    });
}

void DB_Access::Update_Local_Data(Row_View row, const QString& db) {
    Update_Local_Data(std::span(&row, 1), db);
}

void DB_Access::Update_Local_Data(const Rows_View& rows, const QString& db) {
    if (rows.empty())
        return;
    SQLiteConnection& connection = database(db);
    connection.RunInTransaction([&] {
        connection.CreateTable(rows.front().description);
        connection.InsertOrReplaceAll(rows);
    });
}

void DB_Access::Insert_Or_Replace(Row_View row, const QString& db) {
    database(db).InsertOrReplace(row);
}

void DB_Access::Insert_Or_ReplaceAll(const Rows_View& rows, const QString& db) {
    database(db).InsertOrReplaceAll(rows);
}

QString DB_Access::key_column(const Row_Description& row) {
    if (const Row_Field* key = row.key())
        return quoted_name(column_name(*key));
    fail_sql(SQLITE_MISUSE, "PrimaryKey Attribute missing in " + table_name(row) + " class");
}
