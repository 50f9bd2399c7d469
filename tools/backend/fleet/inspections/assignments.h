#pragma once

#include "backend/fleet/fleet.h"

/// Gives the technicians their checklists, each under a work order of its own.
///
/// The uids can be told from the screen: checklist 4101 is "CL-4101", its question 2.1.3 is "CL-4101-2.1.3" and that
/// question's subtitle "CL-4101-G2.1".
void assign_checklists(Fleet& fleet);
