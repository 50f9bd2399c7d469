#pragma once

#include "modules/checklists/rows/do_cld_answer_row.h"
#include "modules/pending_jobs/pop_up_entry.h"

#include <optional>

/// The way from a question to its pending jobs. All of it does nothing while that pop-up is not installed.
namespace IH_Pending_Jobs_Pop_Up {

bool is_installed();

/// Puts a copy of the row in `Shared::PJ_Row`, and opens the pop-up.
void Btn_Pending_Job_OnClick(const DO_CLD_Answer_Row& row, bool machine_pending, Shared::from_Where from_where);

/// The jobs of `Shared::PJ_Row`.
std::optional<int> Count_Pending();

/// For a row with jobs whose answer is changing: asks whether to open them in order to remove them.
void offer_to_delete_jobs(const DO_CLD_Answer_Row& row, Shared::from_Where from_where);

} // namespace IH_Pending_Jobs_Pop_Up
