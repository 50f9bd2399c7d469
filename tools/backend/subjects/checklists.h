#pragma once

#include "backend/api/download.h"

/// The "answer_header_status_uid" of a checklist that is neither closed nor suspended.
inline const QString open_status = "B069D4BF-DFBB-E811-80D5-005056BE6D92";

/// The checklists that are listed to the user whose alias the body gives in "user_uid": those assigned to that user,
/// open, and on a turbine of the user's choice.
Row_Test listed_to_user(const Call& call);

/// Whether a row of "checklist_rows", or something that names one in that member, belongs to a checklist that the
/// test lets through. Anything that names no stored row is let through.
Row_Test in_checklists(Store& store, const Row_Test& is_wanted, const QString& row_member);
