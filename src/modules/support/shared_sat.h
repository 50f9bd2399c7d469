#pragma once

// The request that the list hands to the request form: none for a new request.

#include "core/run_state.h"
#include "modules/support/rows/do_sat.h"

#include <memory>

namespace Shared {

RUN_STATE(std::shared_ptr<DO_SAT>, SAT, nullptr);

} // namespace Shared
