#pragma once

// The module's three database files, for its own queries.

#include "core/rows/column_of.h"
#include "core/shared.h"
#include "db/dao.h"

/// What was downloaded from Maximo.
inline auto& read_db() {
    return database(Shared::READ_DB_NAME);
}
/// What waits to be written to Maximo.
inline auto& write_db() {
    return database(Shared::WRITE_DB_NAME);
}
inline auto& links_db() {
    return database(App_Config::DB_KEL);
}
