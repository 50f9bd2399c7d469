/*
 * Converts the table of answer rows from its old layout to the current one, once. run reads the
 * old rows into memory, creates the table anew and stores them again through the usual DAO, which
 * is why the tables that storing consults must exist first.
 */
#include "modules/checklists/queries/answer_row_migration.h"

#include "core/shared_identifiers.h"
#include "db/changed_at.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rows/do_cld_answer_row_photo.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/link_rows.h"
#include "sync/binaries/do_binary.h"

namespace {

/// Every other column of the old layout is still there under its name, but for `Type_2`, which is dropped.
struct DO_CLD_Answer_Row_Old : DO_CLD_Answer_Row {
    ROW_BEGIN(DO_CLD_Answer_Row_Old, DO_CLD_Answer_Row);
    FIELD(QString, Type_1);
    ROW_END();
};

// Code "2" gives the subtype for one decimal; a code outside "1" to "4", or an empty one, falls
// back to integer.
QString subtype_of(const QString& code) {
    const QHash<QString, QString> subtypes{{"1", Shared::Question_Category_Substype_Uid_Text},
                                           {"2", Shared::Question_Category_Substype_Uid_One_Decimal},
                                           {"3", Shared::Question_Category_Substype_Uid_Two_Decimal},
                                           {"4", Shared::Question_Category_Substype_Uid_Three_Decimal}};
    return subtypes.value(code, Shared::Question_Category_Substype_Uid_Integer);
}

Answer_Rows read_old_rows() {
    Answer_Rows rows;
    // Reading by rowid means that the rows are stored again in their old order.
    for (auto& old : checklist_db().Query<DO_CLD_Answer_Row_Old>("SELECT * FROM DO_CLD_Answer_Row ORDER BY rowid")) {
        old.Question_category_subtype_uid = subtype_of(old.Type_1);
        old.Serial_number = "";
        // Only the DO_CLD_Answer_Row part is moved into the list, so Type_1 is lost here and the
        // subtype must be worked out before.
        rows.push_back(std::move(old));
    }
    return rows;
}

/// Storing a row looks at these, and start-up has not created its missing tables yet.
void create_neighbouring_tables() {
    const auto ensure = [](SQLiteConnection& db, const Row_Description& row) {
        // Tables that already exist are left alone, with their contents.
        if (!db.Has_Table(table_name(row)))
            db.CreateTable(row);
    };
    ensure(checklist_db(), description_of<DO_CLD_Answer_Row_Photo>());
    ensure(checklist_files_db(), description_of<DO_Binary>());
    ensure(links_db(), description_of<DO_Row_Pending_Job>());
    ensure(links_db(), description_of<DO_Row_Pending_Job_Temporal>());
}

} // namespace

bool Answer_Row_Migration::needed() {
    // On a new device there is no table yet, hence nothing to convert.
    return checklist_db().Has_Table("DO_CLD_Answer_Row") && !Changed_at::Check_Serial_Number_New_at_Field();
}

void Answer_Row_Migration::run() {
    if (!needed())
        return;
    // Stands before the transaction, which covers the checklist database alone; two of these
    // tables are reached through links_db and one through checklist_files_db.
    create_neighbouring_tables();
    checklist_db().RunInTransaction([] {
        // The rows must be in memory before the next step, which discards the stored ones. The
        // shared transaction keeps the old table if storing fails.
        Answer_Rows rows = read_old_rows();
        checklist_db().Recreate_Table(description_of<DO_CLD_Answer_Row>());
        DAO_CLD_Answer_Row::store(rows);
    });
}
