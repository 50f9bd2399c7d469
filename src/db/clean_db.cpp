#include "db/clean_db.h"

#include "core/app_config.h"
#include "core/log.h"
#include "core/modules.h"
#include "core/shared.h"
#include "db/db_access.h"
#include "db/table_entry.h"
#include "platform/device.h"

#include <QDir>

namespace {

/// Empties the tables of `file` from those of every reset up to those of `deepest`.
void recreate_tables(const QString& file, Reset deepest) {
    for (const Table_Entry& entry : Modules::all<Table_Entry>()) {
        if (entry.file != file || entry.reset > deepest)
            continue;
        database(file).Recreate_Table(entry.row());
        Debug_Handler::Debug_Message_Show("OTHER-Deleted -> " + table_name(entry.row()), Shared::modules::OTHER);
    }
}

void prune(const QString& file) {
    for (const Reset_Pruning& pruning : Modules::all<Reset_Pruning>()) {
        if (pruning.file == file)
            pruning.prune();
    }
}

void stop_writers() {
    for (const Before_Reset& writer : Modules::all<Before_Reset>())
        writer.stop_writing();
}

void clean_DB(const QString& file) {
    database(file).RunInTransaction([&] { recreate_tables(file, Reset::keeps_unsent); });
}

void clean_DB_keeping_unsent(const QString& file) {
    database(file).RunInTransaction([&] {
        recreate_tables(file, Reset::always);
        prune(file);
    });
}

void clean_binary_files() {
    for (const QString& file : {App_Config::DB_Document_Binary, App_Config::DB_Instruction_Binary,
                                App_Config::DB_Checklist_Binary, App_Config::DB_SAT_Binary})
        clean_DB(file);
}

// The main file leads because it holds the download marks: a reset cut short must not leave a mark above an empty
// table.
QStringList module_files() {
    return {App_Config::DB_KEL, App_Config::DB_CheckList, App_Config::DB_Instructions};
}

bool succeeds(void (*reset)(bool), bool reset_binary) try {
    reset(reset_binary);
    return true;
} catch (const SQLite_Error&) {
    return false;
}

} // namespace

void Clean_DB::clean_All_DBS(bool reset_binary) {
    stop_writers();
    for (const QString& file : module_files())
        clean_DB(file);
    if (reset_binary)
        clean_binary_files();
    for (const QString& file : {App_Config::DB_Notification_Binary, Shared::WRITE_DB_NAME, Shared::READ_DB_NAME})
        clean_DB(file);
}

void Clean_DB::clean_All_DBS_Except_Pendings(bool reset_binary) {
    stop_writers();
    database(Shared::WRITE_DB_NAME).RunInTransaction([] { prune(Shared::WRITE_DB_NAME); });
    for (const QString& file : module_files())
        clean_DB_keeping_unsent(file);
    if (reset_binary)
        clean_binary_files();
    clean_DB_keeping_unsent(Shared::READ_DB_NAME);
}

void Clean_DB::remove_captured_content() {
    stop_writers();
    for (const Captured_Content& content : Modules::all<Captured_Content>())
        content.remove();
    // Written only to be opened; what they hold is kept in the databases.
    QDir(device().folders().in_data("Docs")).removeRecursively();
}

void Clean_DB::empty_logs() {
    QStringList files;
    for (const Table_Entry& entry : Modules::all<Table_Entry>())
        if (!files.contains(entry.file))
            files << entry.file;
    for (const QString& file : files)
        database(file).Empty_Log();
}

bool Remove_DB::Clean_All_DBS() {
    return succeeds(Clean_DB::clean_All_DBS, true);
}

bool Remove_DB::Clean_All_DBS_Except_Pendings() {
    return succeeds(Clean_DB::clean_All_DBS_Except_Pendings, false);
}
