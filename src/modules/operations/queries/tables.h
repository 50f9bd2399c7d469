#pragma once

// The module's two database files.

#include "db/dao.h"

inline auto& operations_db() {
    return database(App_Config::DB_Instructions);
}
/// The contents of the illustrations, pictures, photos and signatures.
inline auto& operation_files_db() {
    return database(App_Config::DB_Instruction_Binary);
}

/// The first column of the query's rows.
inline QStringList texts_of(SQLiteConnection& db, const QString& query, const auto&... args) {
    const std::vector<QString> found = db.Query<QString>(query, args...);
    return QStringList(found.begin(), found.end());
}
