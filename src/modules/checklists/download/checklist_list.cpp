/*
 * Brings the stored checklists into line with the list from the server. leaves_out_unsent_work
 * only reads, and has to be asked beforehand, because reconcile_checklists deletes a checklist
 * that has left the list without checking it for pending work. The merge first copies unsent marks
 * into the listed headers, then swaps the whole header table and works out the figures and states
 * that depend on it.
 */
#include "modules/checklists/download/checklist_list.h"

#include "core/rows/column_of.h"
#include "modules/checklists/download/bookkeeping.h"
#include "modules/checklists/queries/completion.h"
#include "modules/checklists/queries/dao_cld.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_delete.h"
#include "modules/checklists/queries/tables.h"
#include "net/users/dao_user_auth.h"

namespace {

using Header = DO_CLD_Answer_Header;

// The listed header replaces the stored row, so whatever is not copied here is lost. The two flags
// are copied in every case, but status and user only from a pending header; otherwise the server's
// values stand.
void keep_unsent_ending(Header& listed, const Header& stored) {
    listed.Pending_close = stored.Pending_close;
    listed.Pending_delete = stored.Pending_delete;
    if (stored.is_pending()) {
        listed.Answer_header_status_uid = stored.Answer_header_status_uid;
        listed.User = stored.User;
    }
    if (stored.Pending_close)
        listed.Accomplished_date = stored.Accomplished_date;
}

} // namespace

bool leaves_out_unsent_work(const Answer_Headers& listed) {
    return std::ranges::any_of(DAO_CLD_Answer_Header::Select_Answer_Headers(), [&](const Header& stored) {
        const QString& uid = stored.Answer_header_uid;
        // The pending elements are counted only for a header that the list lacks and that is not
        // pending itself.
        return std::ranges::count(listed, uid, &Header::Answer_header_uid) == 0 &&
               (stored.is_pending() || DAO_CLD::Get_Pending_Elements_From_CLD(uid) > 0);
    });
}

void reconcile_checklists(Answer_Headers listed) {
    for (const Header& stored : DAO_CLD_Answer_Header::Select_Answer_Headers()) {
        // With A and B stored and only A listed as enabled, A takes over its unsent marks and B is
        // deleted. A listed header whose Enabled is not "1" is treated like B.
        const auto found = std::ranges::find(listed, stored.Answer_header_uid, &Header::Answer_header_uid);
        if (found != listed.end() && found->Enabled == u"1")
            keep_unsent_ending(*found, stored);
        else
            DAO_CLD_Delete::Delete_CLD_Local(stored.Answer_header_uid);
    }
    // Emptying and refilling belong to one transaction, so a failure between them cannot leave the
    // table without headers. The percentages and states come after the insert because they concern
    // the new rows.
    checklist_db().RunInTransaction([&] {
        checklist_db().Table<Header>().Delete();
        checklist_db().InsertOrReplaceAll(listed);
        // Its figure is the device's own, from the rows that it holds, whatever the server lists.
        DAO_CLD_Answer_Header::store_percentages(column_of(listed, &Header::Answer_header_uid));
        // At once, because the checklists can be worked on while the rest of the download runs, or if it is cut.
        Checklist_Bookkeeping::Update_Checklist_Header_Signature_Realized();
        Checklist_Bookkeeping::Update_Checklist_Status();
    });
}

void Remove_Checklist_Other_Users() {
    // In SQL a null User_uid is not "different" from anything, so a header without a user is not
    // picked here.
    for (const Header& header : checklist_db().Table<Header>().Where("User_uid <> ?", DAO_User_Auth::alias()).ToList())
        DAO_CLD_Delete::Delete_CLD_Local(header.Answer_header_uid, true);
}
