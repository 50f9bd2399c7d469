#pragma once

#include "core/rows/generic_rows.h"
#include "db/queues/dbrequest.h"
#include "modules/assets/rules/structure_selection.h"

/// The choices that the structure filter offers at each level, read off the main thread:
///
///     auto choices = co_await DAO_KEL::Get_Filtered_Filter(selection, level).GetResult();
///
/// They come unsorted. A system without subsystems gives the two subsystem levels a choice with a null text.
namespace DAO_KEL {

using Choices_Request = DBRequest<std::vector<DO_Listable>>;

/// The rows of `level` that agree with the whole selection, that level's own choice included. Without a selection,
/// those that are in use.
Choices_Request Get_Filtered_Filter(const Structure_Selection& selection, Structure_Level level);

Choices_Request Get_Listable_Deployments(const Structure_Selection& selection);
Choices_Request Get_Listable_Machines(const Structure_Selection& selection);
Choices_Request Get_Listable_Machine_Template(const Structure_Selection& selection);
Choices_Request Get_Listable_System_Template(const Structure_Selection& selection);
Choices_Request Get_Listable_System_Template_Model(const Structure_Selection& selection);
Choices_Request Get_Listable_Subsystem_Template(const Structure_Selection& selection);
Choices_Request Get_Listable_Subsystem_Model(const Structure_Selection& selection);

/// `query` selects the columns Id and Text.
Choices_Request Get_Listable_Items_By_Query(const QString& query);

/// Every row of each level that the selection has, whatever is chosen. Read at once.
std::map<Structure_Level, std::vector<DO_Listable>> Get_All_Filters(const Structure_Selection& selection);

} // namespace DAO_KEL
