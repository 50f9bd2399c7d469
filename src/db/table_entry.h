#pragma once

#include "core/rows/description.h"

#include <QStringList>

#include <functional>

/// Which resets empty a table, in rising order of protection. The binary files have rules of their own (see Clean_DB):
/// their tables are `keeps_unsent`.
enum class Reset {
    /// Every reset: the table holds only what can be downloaded again.
    always,
    /// Only the full reset; the one that keeps unsent work leaves it.
    keeps_unsent,
    never,
};

/// Registry entry: a table, which is created at start-up when it is missing and emptied by the resets.
///
///     modules.add(table<DO_KEL_machine>(App_Config::DB_KEL, Reset::always, {"deployment_id", "changed_at"}));
struct Table_Entry {
    const Row_Description& (*row)();
    QString file;
    Reset reset;
    /// Each as it stands between the parentheses of CREATE INDEX: "site, location".
    QStringList indexes;
    bool adds_missing_columns = true;

    /// For a table whose own migration has to find the old layout: start-up then adds no column to it.
    Table_Entry leaving_missing_columns() const { return {row, file, reset, indexes, false}; }
};

template <class T>
Table_Entry table(const QString& file, Reset reset, const QStringList& indexes = {}) {
    return {&description_of<T>, file, reset, indexes};
}

/// Registry entry: what the reset that keeps unsent work deletes from the tables that it keeps in `file`. It runs in
/// that file's transaction.
struct Reset_Pruning {
    QString file;
    std::function<void()> prune;
};

/// Registry entry: what a change of user deletes of the previous user's once her work has been sent or given up, just
/// before the reset: what was captured on the device and is kept where the reset does not reach (the binary files, the
/// files written beside the databases). It leaves downloaded content, and whatever is still to be uploaded.
struct Captured_Content {
    std::function<void()> remove;
};

/// Registry entry: stops a background writer before a reset, lest it put a page into the emptied tables.
struct Before_Reset {
    std::function<void()> stop_writing;
};

QStringList registered_indexes(const Row_Description& row, const QString& file);

namespace Data_Tools {
/// Creates every registered table that is missing, and adds missing columns and indexes to the others.
void Create_Tables_If_Not_Exists();
} // namespace Data_Tools
