/*
 * Creates or extends the registered tables, one transaction per database file, and gathers the
 * indexes registered for a table.
 */
#include "db/table_entry.h"

#include "core/modules.h"
#include "db/db_access.h"

#include <map>

namespace {

// True only for a table that opted out of added columns, exists and lacks some: CreateTable would
// add them and hide the old layout from its migration. A missing table is still created.
bool awaits_migration(SQLiteConnection& connection, const Table_Entry& entry) {
    return !entry.adds_missing_columns && connection.Has_Table(table_name(entry.row())) &&
           !connection.Missing_Columns(entry.row()).empty();
}

} // namespace

QStringList registered_indexes(const Row_Description& row, const QString& file) {
    QStringList indexes;
    for (const Table_Entry& entry : Modules::all<Table_Entry>()) {
        // Descriptions are compared by address, so this relies on description_of returning the
        // same object each time.
        if (entry.file == file && &entry.row() == &row)
            indexes << entry.indexes;
    }
    return indexes;
}

void Data_Tools::Create_Tables_If_Not_Exists() {
    std::map<QString, std::vector<Table_Entry>> by_file;
    for (const Table_Entry& entry : Modules::all<Table_Entry>())
        by_file[entry.file].push_back(entry);

    for (const auto& [file, entries] : by_file) {
        SQLiteConnection& connection = database(file);
        connection.RunInTransaction([&] {
            for (const Table_Entry& entry : entries) {
                if (!awaits_migration(connection, entry))
                    connection.CreateTable(entry.row());
            }
        });
    }
}
