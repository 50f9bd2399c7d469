/*
 * Decides from a row's colours, and from sets read beforehand, whether the row is completed,
 * validated or blocked. `from_tables` fills those sets with a few queries for the whole batch, and
 * `of` adds the rows whose jobs wait in the two shared request lists. The checks themselves then
 * run in memory: completion needs final colours and a validated row, while blocking looks at the
 * parent's colour alone. `apply_to` writes both verdicts back into a row.
 */
#include "modules/checklists/rules/row_states.h"

#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/rules/mandatory_rules.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/tables.h"

namespace {

using Row = DO_CLD_Answer_Row;

// The uids are bound twice, once for each table. UNION merges the two, so a row linked in both
// comes back once.
QSet<QString> rows_with_link(const QStringList& row_uids) {
    const auto linked =
        links_db().Query<QString>("SELECT row_Uid FROM DO_Row_Pending_Job WHERE row_Uid IN (?) UNION "
                                  "SELECT row_Uid FROM DO_Row_Pending_Job_Temporal WHERE row_Uid IN (?)",
                                  row_uids, row_uids);
    return {linked.begin(), linked.end()};
}

// A second answer overrules the first: red then green does not end red, while red with no second
// answer does.
bool ends_red(const Row& row) {
    return row.Answer_category_2 == Colour::red ||
           (row.Answer_category_1 == Colour::red && is_blank(row.Answer_category_2));
}

/// Each answer has both its value and its colour, or neither.
bool is_consistent(const Row& row) {
    // A row with no answers passes, whereas a value of "3.15" without a colour does not.
    return row.Answer_value_1.isEmpty() == row.Answer_category_1.isEmpty() &&
           row.Answer_value_2.isEmpty() == row.Answer_category_2.isEmpty();
}

/// Whether the colours leave nothing more to be done.
bool colours_are_final(const Row& row) {
    const QString& first = row.Answer_category_1;
    const QString& second = row.Answer_category_2;
    const QString& last = row.is_double() ? second : first;
    // In a double row, `last` is blank until the second answer is given. A red first answer then
    // passes this test and the next, and is held back at the end for want of its second.
    if (is_blank(first) || first == Colour::blue || last == Colour::blue)
        return false;
    // This goes by the row's own flag, whereas `has_what_colour_demands` looks for the row in
    // `rows_with_job`. A completed red row that needs a job must satisfy both.
    if (last == Colour::red && row.needs_job_when_red() && !row.Is_Pending_Job_Created)
        return false;
    const bool needs_second = row.is_double() && first != Colour::green && first != Colour::white;
    return !needs_second || !is_blank(second);
}

} // namespace

Row_States Row_States::of(const Answer_Row_Refs& rows) {
    Row_States states = from_tables(rows);
    for (const auto& job : Shared::lst_Request_Pending_Jobs_Create)
        states.rows_with_job << job.row_UID;
    for (const auto& job : Shared::lst_Request_Pending_Jobs_Modify)
        states.rows_with_job << job.row_UID;
    return states;
}

Row_States Row_States::from_tables(const Answer_Row_Refs& rows) {
    const QStringList uids = rows.uids();
    return {.parent_colours = DAO_CLD_Answer_Row::parent_colours(rows),
            .rows_with_photo = DAO_CLD_Answer_Row_Photo::rows_with_photo(uids),
            .rows_with_job = rows_with_link(uids)};
}

bool Row_States::IsCompleted(const Row& row) const {
    return row.is_information() || (colours_are_final(row) && IsValidated(row));
}

bool Row_States::IsValidated(const Row& row) const {
    return is_consistent(row) && has_what_colour_demands(row);
}

// Without a dependency model the parent must be red to open the row, with one it must be green. A
// row whose parent is not in `parent_colours` is not blocked.
bool Row_States::Is_Blocked(const Row& row) const {
    const auto parent = parent_colours.constFind(row.Dependence_answer_row_uid);
    const QString& opening = row.Dependency_model_uid.isEmpty() ? Colour::red : Colour::green;
    return parent != parent_colours.cend() && *parent != opening;
}

bool Row_States::apply_to(Row& row) const {
    // The old flags are copied here because the next two lines overwrite them.
    const std::pair before{row.IsCompleted, row.Is_Blocked};
    row.IsCompleted = IsCompleted(row);
    row.Is_Blocked = Is_Blocked(row);
    return before != std::pair{row.IsCompleted, row.Is_Blocked};
}

bool Row_States::has_what_colour_demands(const Row& row) const {
    using enum CLD_Tools::Type_To_Validate;
    if (ends_red(row) && row.needs_job_when_red() && !rows_with_job.contains(row.Answer_row_uid))
        return false;
    if (is_blank(row.Answer_comment) && CLD_Tools::Validate_Fields(commment, row))
        return false;
    return rows_with_photo.contains(row.Answer_row_uid) || !CLD_Tools::Validate_Fields(photo, row);
}
