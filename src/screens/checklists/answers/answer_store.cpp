/*
 * Stores an answer together with the emptying of the rows that depend on it. The answered row and
 * its dependants are collected, stamped and stored as one list; only after that write succeeds are
 * the dependants' photos and job links deleted. An error in the first step gives an empty result,
 * while one in the second is logged and the stored rows are still returned.
 */
#include "screens/checklists/answers/answer_store.h"

#include "core/dates.h"
#include "core/log.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "net/users/dao_user_auth.h"

namespace {

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show("CLD-" + text, Shared::modules::CLD);
}

/// False, and a line in the log, when the work throws.
bool attempt(const QString& what, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        log("Could not " + what + ": " + error.what());
        return false;
    }
}

void stamp(DO_CLD_Answer_Row& row) {
    const auto user = DAO_User_Auth::Instance().User();
    row.Answer_user_uid = DAO_User_Auth::alias();
    row.Answer_user_name = user ? user->NombreUsuario : QString();
    row.Answer_date = Date_Time::now_utc().to_string("yyyy-MM-dd HH:mm:ss");
    row.Pending = true;
}

Answer_Rows Reset_Dependence_Rows(const DO_CLD_Answer_Row& parent) {
    if (!parent.Has_dependencies)
        return {};
    Answer_Rows dependants = DAO_CLD_Answer_Row::Select_Rows_Dependency(parent.Answer_row_uid);
    // If the query returns the parent too, it must go: it would be emptied here and stored beside
    // its own new answer.
    std::erase_if(dependants, [&](const auto& row) { return row.Answer_row_uid == parent.Answer_row_uid; });
    for (DO_CLD_Answer_Row& row : dependants) {
        row.clear_answer();
        row.Is_Pending_Job_Created = false;
    }
    return dependants;
}

void delete_photos_and_links(const QStringList& row_uids) {
    if (row_uids.isEmpty())
        return;
    DAO_CLD_Answer_Row_Photo::delete_enabled_photos(row_uids);
    DAO_Row_Pending_Job::Delete_Row_Pending_Job_By_Row_Uid_List(row_uids);
}

} // namespace

Answer_Rows Answer_Store::Update_Answer_Row(DO_CLD_Answer_Row row, bool /*with_edited_photos*/) {
    row.Enabled = "1";
    Answer_Rows rows;
    // In one write, so that no dependant is left with an answer to its parent's old one.
    const bool stored = attempt("store the answer of " + row.Answer_row_uid, [&] {
        rows = Reset_Dependence_Rows(row);
        rows.insert(rows.begin(), row);
        // The dependants are stamped as well, so that their emptying is pending like the answer
        // itself.
        std::ranges::for_each(rows, stamp);
        DAO_CLD_Answer_Row::store(rows);
    });
    if (!stored)
        return {};

    // mid(1) skips the answered row, which comes first, so its own photos and links stay.
    attempt("clear the dependent rows", [&] { delete_photos_and_links(Answer_Row_Refs(rows).uids().mid(1)); });
    log("Envio Answer_Row: " + row.Answer_row_uid);
    return rows;
}
