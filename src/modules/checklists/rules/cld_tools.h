#pragma once

// Rules about a checklist as a whole. Those about one answer are in mandatory_rules.h.

#include "modules/checklists/open_checklist.h"
#include "modules/checklists/rules/row_states.h"

#include <QColor>

namespace CLD_Tools {

/// For each of the groups: itself and, depth first, the stored groups under it.
Groups_By_Title Get_Child_List_Dictionary2(const Answer_Groups& groups);
/// The same for one title, from `Shared::groups_Child_Dictionary`, which is filled when it lacks the title.
Answer_Groups title_with_descendants(const DO_CLD_Answer_Group& title);

/// The whole percentage of completed rows under a title, leaving out information and blocked rows; 0 when none is left.
/// It is also set in the title. `rows` may be those of the whole checklist, and `states` must know them.
int Calculate_Percentaje(DO_CLD_Answer_Group& title, const Answer_Row_Refs& rows, const Row_States& states);

/// Whether some row has an answer although its parent's colour shuts it, which calls for "txt_Child_Blocked".
/// `rows` are all those of a checklist.
bool Get_Corrupt_Child(const Answer_Row_Refs& rows);

/// The header as it is to be sent, dated now, when the checklist has been closed and has nothing else to upload.
std::optional<DO_CLD_Answer_Header> ready_to_close(const QString& header_uid);

/// The colour of a resolution priority's badge.
QColor Priority_To_Color(const QString& priority_uid);

} // namespace CLD_Tools
