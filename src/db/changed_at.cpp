#include "db/changed_at.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "db/db_access.h"
#include "db/table_entry.h"

namespace {

bool has_column(const QString& file, const QString& table, const QString& column) {
    const bool installed = std::ranges::any_of(
        Modules::all<Table_Entry>(), [&](const Table_Entry& entry) { return table_name(entry.row()) == table; });
    return !installed || database(file).Column_Names(table).contains(column, Qt::CaseInsensitive);
}

} // namespace

bool Changed_at::Check_Serial_Number_New_at_Field() {
    return has_column(App_Config::DB_CheckList, "DO_CLD_Answer_Row", "Serial_number");
}

bool Changed_at::Check_Changed_By_New_at_Field() {
    return has_column(App_Config::DB_KEL, "DO_SAT", "Changed_By");
}
