/*
 * Connects the pending jobs to the stored checklists, mostly by passing each call on to the
 * queries. Look-ups report a missing record as an empty value, so callers must expect one. Changes
 * to a row's job mark are followed by a refresh of its state, and clearing an answer also informs
 * the server through the sender.
 */
#include "modules/checklists/checklist_rows.h"

#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/queries/dao_cld_delete.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/upload/ih_checklist_sender.h"
#include "net/users/dao_user_auth.h"

// A row of any other type gives an empty uid, which tells the caller that it is no checklist
// answer.
QString Checklist_Rows::uid_of(const DO& row) const {
    const auto* answer = dynamic_cast<const DO_CLD_Answer_Row*>(&row);
    return answer ? answer->Answer_row_uid : QString();
}

std::optional<Row_Owner::Row> Checklist_Rows::find_row(const QString& row_uid) const {
    const auto row = DAO_CLD_Answer_Row::Select_Row_By_Uid(row_uid);
    if (!row)
        return std::nullopt;
    return Row{.header_uid = row->Answer_header_uid,
               .user_uid = row->Answer_user_uid,
               .priority = row->Question_resolution_priority_name};
}

QStringList Checklist_Rows::row_uids(const QString& header_uid) const {
    return DAO_CLD_Answer_Row::Select_Answer_Row_Uids_By_Header_Uid(header_uid);
}

QString Checklist_Rows::work_order_id(const QString& code) const {
    const auto header = DAO_CLD_Answer_Header::Get_Header_By_Workorder_Num(code);
    return header ? header->Workorderid : QString();
}

std::vector<Shared::Delete_Struct> Checklist_Rows::turbines() const {
    return DAO_CLD_Answer_Header::Get_Header_Location_Siteid();
}

// The mark is stored before the refresh, so that the state is worked out from the new value.
void Checklist_Rows::set_has_job(const QString& row_uid, bool has_job) {
    DAO_CLD_Answer_Row::Update_Is_Pending_Job_Created(row_uid, has_job);
    DAO_CLD_Answer_Row::refresh_state(row_uid);
}

void Checklist_Rows::links_downloaded() {
    DAO_CLD_Answer_Row::mark_rows_with_jobs();
    DAO_CLD_Answer_Row::refresh_all_states();
}

// Clears the row together with those that the dependency query finds for it. An unknown uid
// changes nothing.
void Checklist_Rows::clear_answer(const QString& row_uid) {
    const auto parent = DAO_CLD_Answer_Row::Select_Row_By_Uid(row_uid);
    if (!parent)
        return;
    Answer_Rows rows = DAO_CLD_Answer_Row::Select_Rows_Dependency(row_uid);
    // The row itself joins its dependents, so that one pass clears, stores and sends them all.
    rows.insert(rows.begin(), *parent);
    for (DO_CLD_Answer_Row& row : rows) {
        row.clear_answer();
        row.Pending = true;
    }
    Answer_Photos withdrawn;
    // Photos and answers change in one transaction, so a cleared answer is not stored while its
    // photos remain.
    checklist_db().RunInTransaction([&] {
        withdrawn = DAO_CLD_Answer_Row_Photo::withdraw_photos(Answer_Row_Refs(rows).uids(), DAO_User_Auth::alias());
        DAO_CLD_Answer_Row::store(rows);
    });
    // Sending waits until the transaction is over, so the rows are stored as pending before the
    // sender gets them.
    IH_Checklist_Sender& sender = IH_Checklist_Sender::Instance();
    for (const DO_CLD_Answer_Row& row : rows)
        sender.Send_Answer_Row_Pending(row);
    sender.Send_Answer_Rows_Photos_Delete(withdrawn);
}

bool Checklist_Rows::delete_closed(const QString& header_uid) {
    return DAO_CLD_Delete::Delete_CLD_Local(header_uid);
}
