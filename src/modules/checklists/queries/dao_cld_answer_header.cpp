/*
 * Reads, updates and deletes the header records of the checklists. The queries are built from
 * three small helpers: the whole table, one header by its key, and the headers that wait for
 * neither a deletion nor a closing. The updates go through the key and set only the columns they
 * name, so they leave the figures and flags written elsewhere alone.
 */
#include "modules/checklists/queries/dao_cld_answer_header.h"

#include "modules/checklists/queries/tables.h"

namespace {

auto headers() {
    return checklist_db().Table<DO_CLD_Answer_Header>();
}
auto header(const QString& uid) {
    return headers().Where_Key(uid);
}
// Shared by the list, the count and the bulk deletion, so that the three agree on which headers
// are meant. It is the opposite of the condition in `Select_Answer_Header_Pending`; change both
// together, or a header could fall into both groups or neither.
auto not_pending() {
    return headers().Where("Pending_delete = 0 AND Pending_close = 0");
}

} // namespace

namespace DAO_CLD_Answer_Header {

Answer_Headers Select_Answer_Headers() {
    return headers().ToList();
}

Answer_Headers Select_Answer_Header_Pending() {
    return headers().Where("Pending_delete = 1 OR Pending_close = 1").ToList();
}

Answer_Headers Select_Answer_Header_Not_Pending() {
    return not_pending().ToList();
}

int count_not_pending() {
    return not_pending().Count();
}

Answer_Headers Select_Header_By_Machine(int machine_id) {
    return headers().Where("Machine_id = ?", machine_id).ToList();
}

Answer_Headers Select_Header_By_Machine_And_User(int machine_id, const QString& user_uid) {
    return headers().Where("Machine_id = ? AND User_uid = ?", machine_id, user_uid).ToList();
}

Answer_Headers Select_Filter_All_CLD_Header(const Structure_Selection& filters) {
    auto chosen = headers();
    // Each selected level narrows the query further, and one that is not selected adds no
    // condition: a wind farm alone gives one condition, a farm with a turbine gives two, and an
    // empty selection returns the whole table. The level's name becomes part of the column name,
    // so it has to match a column of this table.
    for (const Structure_Level level : {Structure_Level::deployment, Structure_Level::machine}) {
        if (is_selected(filters, level))
            chosen = chosen.Where(level_name(level) + "_id = ?", selected_id(filters, level));
    }
    return chosen.ToList();
}

std::optional<DO_CLD_Answer_Header> Select_Answer_Header_By_Uid(const QString& answer_header_uid) {
    return header(answer_header_uid).FirstOrDefault();
}

std::optional<DO_CLD_Answer_Header> Get_Header_By_Workorder_ID(const QString& workorder_id) {
    // Without a match the result is empty; if several headers share the work order, only the first
    // is returned.
    return headers().Where("Workorderid = ?", workorder_id).FirstOrDefault();
}

std::optional<DO_CLD_Answer_Header> Get_Header_By_Workorder_Num(const QString& workorder_code) {
    return headers().Where("Workorder_code = ?", workorder_code).FirstOrDefault();
}

std::optional<DO_CLD_Answer_Header> Select_Header_By_Siteid_Location(const QString& siteid, const QString& location) {
    return headers().Where("Siteid = ? AND Location = ?", siteid, location).FirstOrDefault();
}

std::vector<Shared::Delete_Struct> Get_Header_Location_Siteid() {
    // One entry for each checklist, so a turbine with two of them appears twice.
    return checklist_db().Query<Shared::Delete_Struct>(
        "SELECT Location, Siteid FROM DO_CLD_Answer_Header ORDER BY rowid");
}

void Update_Header_Pending_Closing(const QString& answer_header_uid, bool pending) {
    header(answer_header_uid).Set("Pending_close = ?", pending);
}

void Update_Header_Pending_Deleting(const QString& answer_header_uid, bool pending) {
    header(answer_header_uid).Set("Pending_delete = ?", pending);
}

void Update_Header_Accomplished_Date_And_Status(const QString& answer_header_uid, const QString& date,
                                                const QString& status_uid) {
    // Both columns go in one statement, so the date is never stored without its status.
    header(answer_header_uid).Set("Accomplished_date = ?, Answer_header_status_uid = ?", date, status_uid);
}

void set_acting_user(const QString& answer_header_uid, const QString& personid) {
    header(answer_header_uid).Set("User = ?", personid);
}

// Both parameters are of the same type, so the compiler does not notice when they are swapped.
void Update_Header_Status(const QString& status_uid, const QString& answer_header_uid) {
    header(answer_header_uid).Set("Answer_header_status_uid = ?", status_uid);
}

void Update_Header_Signature_Realized_Status(bool status, const QString& answer_header_uid) {
    header(answer_header_uid).Set("Signature_Realized = ?", status);
}

void Delete_Header(const QString& answer_header_uid) {
    // Names only the header table; the rows and photos have their own deletions.
    header(answer_header_uid).Delete();
}

void Delete_Not_Pending_Header() {
    not_pending().Delete();
}

} // namespace DAO_CLD_Answer_Header
