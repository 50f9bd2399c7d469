#pragma once

#include "net/unsent/unsent_work.h"

/// The reports' unsent work, for the resends, the change of user and the outbox.
Unsent_Work unsent_operation_work();
