#pragma once

#include "core/app_config.h"
#include "db/table_entry.h"

/// A table of the main database that only downloads write. Each goes on from the table's newest change mark.
template <class Row>
Table_Entry downloaded_table(const QStringList& indexes = {}) {
    return table<Row>(App_Config::DB_KEL, Reset::always, indexes + QStringList("Changed_at"));
}
