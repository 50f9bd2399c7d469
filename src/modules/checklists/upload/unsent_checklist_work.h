#pragma once

#include "net/unsent/unsent_work.h"

/// What the resends, the outbox and a change of user need to know of the checklists.
Unsent_Work unsent_checklist_work();
