#pragma once

#include "modules/checklists/rows/do_cld_answer_group.h"

/// The titles and subtitles of the checklists.
namespace DAO_CLD_Answer_Group {

std::optional<DO_CLD_Answer_Group> SelectGroupsByUid(const QString& answer_group_uid);
/// Both by `Answer_group_order`.
Answer_Groups Select_Groups_By_Header_Uid(const QString& header_uid);
Answer_Groups SelectChildrenGroupsByGroupUid(const QString& answer_group_uid);
/// The titles, in the table's order.
Answer_Groups Select_Gran_Parent_Groups_By_Header_Uid(const QString& header_uid);

void Update_Is_Open(bool is_open, const QString& answer_group_uid);
/// Folds every group of every checklist.
void Update_Is_Open_All();

} // namespace DAO_CLD_Answer_Group
