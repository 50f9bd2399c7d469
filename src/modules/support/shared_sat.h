#pragma once

#include "core/run_state.h"
#include "modules/support/rows/do_sat.h"

#include <memory>

namespace Shared {

/// The request that the list hands to the form; null for a new one.
RUN_STATE(std::shared_ptr<DO_SAT>, SAT, nullptr);

} // namespace Shared
