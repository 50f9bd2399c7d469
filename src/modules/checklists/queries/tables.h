#pragma once

// The module's two database files.

#include "db/dao.h"

inline auto& checklist_db() {
    return database(App_Config::DB_CheckList);
}
/// The contents of the photos, reference images and signatures.
inline auto& checklist_files_db() {
    return database(App_Config::DB_Checklist_Binary);
}

/// A condition for a table with an `Answer_row_uid`. It takes the uid of a checklist.
inline const QString row_is_of_checklist =
    "Answer_row_uid IN (SELECT Answer_row_uid FROM DO_CLD_Answer_Row WHERE Answer_header_uid = ?)";
