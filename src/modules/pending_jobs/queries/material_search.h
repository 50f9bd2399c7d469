#pragma once

#include "db/sqlite/sql_value.h"

/// The searches of the materials picker, over the master of "read.db". Withdrawn materials (status "02" to "06") are
/// never found.
namespace Material_Search {

enum class Tab { inventory, favorites, master };

struct Statement {
    QString sql;
    Sql_Arguments values;
};

/// At most 200 materials of the tab whose item number holds `itemnum` and whose description, in either language,
/// holds `description`, whatever the case and the accents of both sides. An empty text does not narrow.
Statement statement(Tab tab, const QString& itemnum, const QString& description);

} // namespace Material_Search
