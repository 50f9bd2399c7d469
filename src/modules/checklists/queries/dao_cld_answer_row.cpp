/*
 * Reads and stores the questions with their answers, and keeps `IsCompleted` and `Is_Blocked`,
 * which are derived from the answers, up to date. `Row_States` works the two out, and `apply_to`
 * puts them into the rows. Lists of rows are then written whole together with the percentages of
 * their checklists, while the refresh functions load a reduced set of columns and update only the
 * rows whose state has changed. Both paths run in a transaction, so that states and percentages
 * change together.
 */
#include "modules/checklists/queries/dao_cld_answer_row.h"

#include "modules/checklists/queries/completion.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rules/row_states.h"
#include "modules/pending_jobs/queries/tables.h"

namespace {

auto table() {
    return checklist_db().Table<DO_CLD_Answer_Row>();
}
auto rows_of(const QString& header_uid) {
    return table().Where("Answer_header_uid = ?", header_uid);
}

// Fields outside this list keep their defaults. Besides what the rules read, the list has to hold
// the row's key, the header uid and the two states, because `rewrite_changed_states` uses them to
// find the row, to refresh its checklist and to tell what has changed. The condition is pasted
// into the SQL, while its values are bound.
Answer_Rows rule_columns_where(const QString& condition, const auto&... args) {
    return checklist_db().Query<DO_CLD_Answer_Row>(
        "SELECT Answer_row_uid, Answer_header_uid, Answer_group_uid, Question_type_uid, Question_row_screen_type_uid,"
        " Question_category_subtype_uid, Dependence_answer_row_uid, Dependency_model_uid, Answer_value_1,"
        " Answer_category_1, Answer_value_2, Answer_category_2, Answer_comment, Mandatory_comment_data,"
        " Mandatory_photo_data, Is_mandatory_pending_job, Is_Pending_Job_Created, IsCompleted, Is_Blocked"
        " FROM DO_CLD_Answer_Row WHERE " +
            condition + " ORDER BY rowid",
        args...);
}

// Lets `parent_colours` read two columns instead of whole rows; the fields are named after the
// columns of its query.
struct First_Colour {
    RECORD_BEGIN(First_Colour);
    FIELD(QString, Answer_row_uid);
    FIELD(QString, Answer_category_1);
    RECORD_END();
};

QSet<QString> set_of(const std::vector<QString>& uids) {
    return {uids.begin(), uids.end()};
}

std::vector<QString> linked_row_uids() {
    return links_db().Query<QString>("SELECT DISTINCT row_Uid FROM DO_Row_Pending_Job");
}

/// With their checklists' figures, so that a full disk never leaves a checklist with the figure of earlier answers.
void write(Answer_Rows& rows, const Row_States& states) {
    for (DO_CLD_Answer_Row& row : rows)
        states.apply_to(row);
    checklist_db().RunInTransaction([&] {
        checklist_db().InsertOrReplaceAll(rows);
        // Has to follow the insert, since the percentage is counted from the rows in the table.
        DAO_CLD_Answer_Header::store_percentages_of(rows);
    });
}

// Updates two columns instead of replacing the row, because the rows passed in may be partly
// loaded, and replacing them would wipe the columns that were not read.
void rewrite_changed_states(Answer_Rows& rows, const Row_States& states) {
    checklist_db().RunInTransaction([&] {
        Answer_Rows changed;
        for (DO_CLD_Answer_Row& row : rows) {
            // `apply_to` tells whether it altered the row; an unchanged one costs no write.
            if (!states.apply_to(row))
                continue;
            table()
                .Where_Key(row.Answer_row_uid)
                .Set("IsCompleted = ?, Is_Blocked = ?", row.IsCompleted, row.Is_Blocked);
            changed.push_back(row);
        }
        // Runs after the loop, so that the count sees all the new states, and recalculates only
        // checklists in which a row has changed.
        DAO_CLD_Answer_Header::store_percentages_of(changed);
    });
}

} // namespace

namespace DAO_CLD_Answer_Row {

std::optional<DO_CLD_Answer_Row> Select_Row_By_Uid(const QString& answer_row_uid) {
    return table().Where_Key(answer_row_uid).FirstOrDefault();
}

Answer_Rows Select_Rows_By_Header_Uid(const QString& answer_header_uid) {
    return rows_of(answer_header_uid).ToList();
}

Shared_Answer_Rows shared_rows_of(const QString& answer_header_uid) {
    return rows_of(answer_header_uid).To_Shared();
}

Answer_Rows Select_Answer_Row_Elements_By_Header_Uid(const QString& answer_header_uid) {
    return rule_columns_where("Answer_header_uid = ?", answer_header_uid);
}

QStringList Select_Answer_Row_Uids_By_Header_Uid(const QString& answer_header_uid) {
    return checklist_db().Scalar<QStringList>(
        "SELECT Answer_row_uid FROM DO_CLD_Answer_Row WHERE Answer_header_uid = ? ORDER BY rowid", answer_header_uid);
}

int Count_Answer_Rows_By_Header_Uid(const QString& answer_header_uid) {
    return rows_of(answer_header_uid).Count();
}

// Finds direct children only; a row that depends on one of them is not included.
Answer_Rows Select_Rows_Dependency(const QString& answer_row_uid) {
    return table().Where("Dependence_answer_row_uid = ?", answer_row_uid).ToList();
}

Answer_Rows Select_Rows_Pending() {
    return table().Where("Pending = 1").ToList();
}

Answer_Rows Select_Rows_Pending_By_Header_Uid(const QString& answer_header_uid) {
    return rows_of(answer_header_uid).Where("Pending = 1").ToList();
}

QHash<QString, QString> parent_colours(const Answer_Row_Refs& rows) {
    QSet<QString> wanted;
    for (const DO_CLD_Answer_Row* row : rows) {
        if (!row->Dependence_answer_row_uid.isEmpty())
            wanted << row->Dependence_answer_row_uid;
    }

    QHash<QString, QString> colours;
    for (const DO_CLD_Answer_Row* row : rows) {
        // `remove` is true only for a uid that was still wanted, so it tests and strikes out in
        // one step. For rows A, B with parent A, and C with parent X, `wanted` starts as A and X;
        // A is taken from the list, with its colour as it stands there even if not yet stored, and
        // only X is left for the query.
        if (wanted.remove(row->Answer_row_uid))
            colours.insert(row->Answer_row_uid, row->Answer_category_1);
    }
    if (wanted.isEmpty())
        return colours;

    const auto stored = checklist_db().Query<First_Colour>(
        "SELECT Answer_row_uid, Answer_category_1 FROM DO_CLD_Answer_Row WHERE Answer_row_uid IN (?)", wanted.values());
    for (const First_Colour& parent : stored)
        colours.insert(parent.Answer_row_uid, parent.Answer_category_1);
    return colours;
}

void store(DO_CLD_Answer_Row& row) {
    Row_States::of(row).apply_to(row);
    checklist_db().InsertOrReplace(row);
}

void store(Answer_Rows& rows) {
    write(rows, Row_States::of(rows));
}

void store_downloaded(Answer_Rows& rows) {
    const QSet<QString> linked = set_of(linked_row_uids());
    // The `|=` keeps a mark that the row already carries, even when no link is stored for it on
    // the device.
    for (DO_CLD_Answer_Row& row : rows)
        row.Is_Pending_Job_Created |= linked.contains(row.Answer_row_uid);

    // In one transaction, lest an answer be stored between the look and the write.
    checklist_db().RunInTransaction([&] {
        const QSet<QString> unsent =
            set_of(checklist_db().Query<QString>("SELECT Answer_row_uid FROM DO_CLD_Answer_Row WHERE Pending = 1"));
        // Replacing such a row would lose an answer that the server has not received. The caller's
        // list shrinks too, so afterwards it holds just the rows that were written.
        std::erase_if(rows, [&](const DO_CLD_Answer_Row& row) { return unsent.contains(row.Answer_row_uid); });
        write(rows, Row_States::from_tables(rows));
    });
}

// An unknown uid gives an empty list, and nothing is written.
void refresh_state(const QString& answer_row_uid) {
    Answer_Rows rows = rule_columns_where("Answer_row_uid = ?", answer_row_uid);
    rewrite_changed_states(rows, Row_States::of(rows));
}

void refresh_all_states() {
    // The transaction spans the read and the rewrite, lest states worked out from older answers be
    // written over newer ones.
    checklist_db().RunInTransaction([] {
        // Nothing outside a row can complete it while it has no answer, nor block it while it has no parent.
        Answer_Rows rows = rule_columns_where("Answer_category_1 <> '' OR Dependence_answer_row_uid <> ''");
        rewrite_changed_states(rows, Row_States::from_tables(rows));
    });
}

// The uids are fetched first and passed as a list because the links are reached through another
// database handle. Rows already marked are left out of the write.
void mark_rows_with_jobs() {
    table()
        .Where("Answer_row_uid IN (?) AND NOT Is_Pending_Job_Created", linked_row_uids())
        .Set("Is_Pending_Job_Created = 1");
}

void Update_CLD_Pending(bool pending, const QString& answer_row_uid) {
    table().Where_Key(answer_row_uid).Set("Pending = ?", pending);
}

// The rules read this column, but the states are not worked out again here; `refresh_state` does
// that.
void Update_Is_Pending_Job_Created(const QString& answer_row_uid, bool status) {
    table().Where_Key(answer_row_uid).Set("Is_Pending_Job_Created = ?", status);
}

void Delete_All_Rows_Header(const QString& answer_header_uid) {
    rows_of(answer_header_uid).Delete();
}

// Rows with an unsent answer stay, as the device may hold the only copy.
void Delete_Not_Pending_Answer_Row() {
    table().Where("Pending = 0").Delete();
}

} // namespace DAO_CLD_Answer_Row
