#pragma once

#include "db/queues/dbrequest.h"
#include "modules/assets/rules/structure_selection.h"
#include "modules/documents/rows/do_kel_alarm.h"
#include "modules/documents/rows/do_kel_repository.h"

/// What applies to a selection of the structure filter, read off the main thread. Without a selection, everything.
namespace DAO_KEL {

/// The alarms of the templates and models that the selection reaches.
DBRequest<std::vector<std::shared_ptr<DO_KEL_alarm>>> Get_Filtered_Alarms(const Structure_Selection& selection);

/// The documents of those templates and models. One that is also attached to particular wind farms or turbines applies
/// only when the selection reaches one of them.
DBRequest<std::vector<std::shared_ptr<DO_KEL_repository>>> Get_Filtered_Documents(const Structure_Selection& selection);

} // namespace DAO_KEL
