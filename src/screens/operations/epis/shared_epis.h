#pragma once

#include "core/run_state.h"

namespace Shared {
/// The check of protective equipment is on screen.
RUN_STATE(bool, IsEPIScene, false);
} // namespace Shared
