#pragma once

#include "db/queues/dbrequest.h"
#include "modules/assets/rows/do_kel_sparepart.h"
#include "modules/assets/rules/structure_selection.h"

namespace DAO_KEL {

/// The spare parts of the templates and models that the selection reaches; without a selection, all of them.
DBRequest<std::vector<std::shared_ptr<DO_KEL_sparepart>>> Get_Filtered_Spareparts(const Structure_Selection& selection);

} // namespace DAO_KEL
