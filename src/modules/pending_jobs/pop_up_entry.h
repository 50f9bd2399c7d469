#pragma once

#include "core/shared_enums.h"

#include <functional>

/// Registry entry: the pop-up of the pending jobs of `Shared::PJ_Row`, a checklist or an operation row. The screens of
/// both reach it here, and it is absent until the pending-job screens sign it up.
struct Pending_Jobs_Pop_Up {
    /// On the row's own jobs or, with `machine_pending`, on the turbine's, to link one or create one. `closed` runs
    /// once it has closed, for the screen below to show what has changed.
    std::function<void(bool machine_pending, Shared::from_Where from_where, std::function<void()> closed)> open;
    std::function<int()> count;
};
