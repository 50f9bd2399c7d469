#pragma once

#include "core/shared_enums.h"
#include "modules/checklists/rows/do_cld_answer_row.h"

#include <functional>
#include <optional>

/// Registry entry: the pop-up of a row's pending jobs. Both work on `Shared::PJ_Row`.
struct Pending_Jobs_Pop_Up {
    /// On the row's own jobs or, with `machine_pending`, on the turbine's, to link one or create one.
    std::function<void(bool machine_pending, Shared::from_Where from_where)> open;
    std::function<int()> count;
};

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
