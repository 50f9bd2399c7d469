/*
 * Reads the groups of the checklists, which form a tree through `Parent_uid`, and stores which of
 * them are open. The queries start from the same table helper and narrow it by checklist, parent
 * or key.
 */
#include "modules/checklists/queries/dao_cld_answer_group.h"

#include "modules/checklists/queries/tables.h"

namespace {

auto groups() {
    return checklist_db().Table<DO_CLD_Answer_Group>();
}
auto groups_of(const QString& header_uid) {
    return groups().Where("Answer_header_uid = ?", header_uid);
}

} // namespace

namespace DAO_CLD_Answer_Group {

std::optional<DO_CLD_Answer_Group> SelectGroupsByUid(const QString& answer_group_uid) {
    return groups().Where_Key(answer_group_uid).FirstOrDefault();
}

Answer_Groups Select_Groups_By_Header_Uid(const QString& header_uid) {
    return groups_of(header_uid).OrderBy("Answer_group_order").ToList();
}

Answer_Groups SelectChildrenGroupsByGroupUid(const QString& answer_group_uid) {
    return groups().Where("Parent_uid = ?", answer_group_uid).OrderBy("Answer_group_order").ToList();
}

Answer_Groups Select_Gran_Parent_Groups_By_Header_Uid(const QString& header_uid) {
    // A title may have either NULL or an empty text as its parent; a plain comparison with ''
    // would miss the NULL ones.
    return groups_of(header_uid).Where("IFNULL(Parent_uid, '') = ''").ToList();
}

void Update_Is_Open(bool is_open, const QString& answer_group_uid) {
    groups().Where_Key(answer_group_uid).Set("Open = ?", is_open);
}

void Update_Is_Open_All() {
    // The condition limits the write to groups that are open, so folded ones are not rewritten.
    groups().Where("Open").Set("Open = 0");
}

} // namespace DAO_CLD_Answer_Group
