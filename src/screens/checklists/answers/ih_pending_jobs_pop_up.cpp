/*
 * Leads from a question to the pop-up of pending jobs, which comes from a module that may be
 * absent. The row travels through `Shared::PJ_Row`, which has to be set before the pop-up opens or
 * counts. What happens afterwards depends on the origin: the editor updates its counter, and
 * otherwise the list is told of the stored row.
 */
#include "screens/checklists/answers/ih_pending_jobs_pop_up.h"

#include "core/modules.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/pending_jobs/row_owner.h"
#include "screens/checklists/answers/answer_actions.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace IH_Pending_Jobs_Pop_Up {

bool is_installed() {
    return !Modules::all<Pending_Jobs_Pop_Up>().empty();
}

void Btn_Pending_Job_OnClick(const DO_CLD_Answer_Row& row, bool machine_pending, Shared::from_Where from_where) {
    if (!is_installed())
        return;
    Shared::PJ_Row = std::make_shared<DO_CLD_Answer_Row>(row);
    if (machine_pending)
        Shared::Where_Pending_Job_Came_From = Navigation::Get_Actual_Scene();
    keep_list_position();
    // The callback keeps only the uid and reads the row again, because the copy taken here may be
    // out of date by then.
    Modules::all<Pending_Jobs_Pop_Up>().front().open(
        machine_pending, from_where, [uid = row.Answer_row_uid, from_where] {
            // The editor counts the row's jobs again; the list shows the row as the pop-up has left it.
            if (from_where == Shared::from_Where::answer) {
                // The editor may be gone when the callback runs.
                if (auto* editor = IH_PopUp_Row_Handler::Instance())
                    editor->Update_Pending_Job_Counter();
            } else if (const auto stored = DAO_CLD_Answer_Row::Select_Row_By_Uid(uid)) {
                emit Answer_Events::Instance().stored({*stored}, false);
            }
        });
}

std::optional<int> Count_Pending() {
    if (!is_installed())
        return std::nullopt;
    return Modules::all<Pending_Jobs_Pop_Up>().front().count();
}

void offer_to_delete_jobs(const DO_CLD_Answer_Row& row, Shared::from_Where from_where) {
    if (!row.Is_Pending_Job_Created || !is_installed())
        return;
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Delete_Pending_Jobs"),
                                  [row, from_where] { Btn_Pending_Job_OnClick(row, false, from_where); });
}

} // namespace IH_Pending_Jobs_Pop_Up
