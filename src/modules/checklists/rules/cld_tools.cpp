/*
 * Answers questions about a whole checklist: which groups lie under a title, how far the title is
 * completed, whether answers contradict their parents, and whether the header can be sent. The
 * group trees are built from the stored groups and kept in a shared dictionary by checklist, which
 * the percentage then uses to pick the rows of its title.
 */
#include "modules/checklists/rules/cld_tools.h"

#include "core/app_config.h"
#include "core/date_time.h"
#include "core/shared_identifiers.h"
#include "modules/checklists/queries/dao_cld.h"
#include "modules/checklists/queries/dao_cld_answer_group.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"

namespace CLD_Tools {
namespace {

using Groups_By_Parent = QHash<QString, Answer_Groups>;

// Reads the groups of a checklist once and files them by parent, so that walking down the tree
// needs no further query.
Groups_By_Parent children_in(const QString& header_uid) {
    Groups_By_Parent children;
    for (DO_CLD_Answer_Group& group : DAO_CLD_Answer_Group::Select_Groups_By_Header_Uid(header_uid))
        children[group.Parent_uid].push_back(std::move(group));
    return children;
}

/// A group has one parent, so the only one that a loop of parents can lead back to is the first.
void Get_All_Childs(const DO_CLD_Answer_Group& group, const Groups_By_Parent& children, Answer_Groups& list) {
    list.push_back(group);
    // A group without children yields an empty list here, which ends the descent.
    for (const DO_CLD_Answer_Group& child : children.value(group.Answer_group_uid)) {
        if (child.Answer_group_uid != list.front().Answer_group_uid)
            Get_All_Childs(child, children, list);
    }
}

/// The layout of the first dependant speaks for them all.
bool shuts(const DO_CLD_Answer_Row& parent, const DO_CLD_Answer_Row& first_dependant) {
    // Stricter than `does_not_apply`: only the colour that plainly contradicts the dependant shuts
    // it. Under a blue, white or still unanswered parent a dependant is left out of the totals,
    // but its answer is not held to be corrupt.
    if (first_dependant.is_table_dependant())
        return parent.Answer_category_1 == Colour::red;
    return first_dependant.is_simple_dependant() && parent.Answer_category_1 == Colour::green;
}

} // namespace

Groups_By_Title Get_Child_List_Dictionary2(const Answer_Groups& groups) {
    QHash<QString, Groups_By_Parent> by_checklist;
    Groups_By_Title trees;
    for (const DO_CLD_Answer_Group& group : groups) {
        const QString& header_uid = group.Answer_header_uid;
        // The groups may belong to several checklists, and each checklist is read once, however
        // many of its groups are asked for.
        if (!by_checklist.contains(header_uid))
            by_checklist.insert(header_uid, children_in(header_uid));
        Answer_Groups tree;
        Get_All_Childs(group, by_checklist[header_uid], tree);
        trees.insert(group.Answer_group_uid, std::move(tree));
    }
    return trees;
}

Answer_Groups title_with_descendants(const DO_CLD_Answer_Group& title) {
    // This is a reference into the shared dictionary, so the assignment below replaces the trees
    // of the whole checklist. A title that is already there is served without reading the store
    // again.
    Groups_By_Title& trees = Shared::groups_Child_Dictionary[title.Answer_header_uid];
    if (!trees.contains(title.Answer_group_uid))
        trees = Get_Child_List_Dictionary2(
            DAO_CLD_Answer_Group::Select_Gran_Parent_Groups_By_Header_Uid(title.Answer_header_uid));
    // A title that is still not found after filling stands alone, without descendants.
    return trees.value(title.Answer_group_uid, {title});
}

int Calculate_Percentaje(DO_CLD_Answer_Group& title, const Answer_Row_Refs& rows, const Row_States& states) {
    QSet<QString> groups;
    for (const DO_CLD_Answer_Group& group : title_with_descendants(title))
        groups << group.Answer_group_uid;

    int countable = 0;
    int completed = 0;
    for (const DO_CLD_Answer_Row* row : rows) {
        // Rows of other titles are skipped here, which is why the caller can pass those of the
        // whole checklist.
        if (!groups.contains(row->Answer_group_uid) || row->is_information() || states.Is_Blocked(*row))
            continue;
        ++countable;
        completed += states.IsCompleted(*row);
    }
    // In whole numbers, and truncated: in floating point 53 of 100 would read 52.
    title.Percentage = countable == 0 ? 0 : completed * 100 / countable;
    // With 2 of 3 countable rows completed this is 200 / 3, so 66.
    return title.Percentage;
}

bool Get_Corrupt_Child(const Answer_Row_Refs& rows) {
    QHash<QString, const DO_CLD_Answer_Row*> first_dependant;
    QSet<QString> with_answered_dependant;
    // The first pass notes, for each parent, its first dependant in the order of `rows` and
    // whether some dependant has an answer. Parents are judged afterwards, because a dependant may
    // come before its parent in the list.
    for (const DO_CLD_Answer_Row* row : rows) {
        const QString& parent = row->Dependence_answer_row_uid;
        if (!first_dependant.contains(parent))
            first_dependant.insert(parent, row);
        if (!row->Answer_category_1.isEmpty())
            with_answered_dependant << parent;
    }
    return std::ranges::any_of(rows, [&](const DO_CLD_Answer_Row* row) {
        const QString& uid = row->Answer_row_uid;
        // The order of the tests matters: a uid in `with_answered_dependant` also has an entry in
        // `first_dependant`, so the pointer is there to be followed.
        return row->Has_dependencies && with_answered_dependant.contains(uid) && shuts(*row, *first_dependant[uid]);
    });
}

std::optional<DO_CLD_Answer_Header> ready_to_close(const QString& header_uid) {
    auto header = DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(header_uid);
    if (!header || header->Answer_header_status_uid != Shared::Answer_Header_Status_Uid_Cerrado ||
        DAO_CLD::Get_Pending_Elements_From_CLD(header_uid) > 0)
        return std::nullopt;
    // The date is in UTC and set in the returned copy; nothing is stored here.
    header->Accomplished_date = Date_Time::now_utc().to_string("yyyy-MM-dd HH:mm:ss");
    return header;
}

QColor Priority_To_Color(const QString& priority_uid) {
    // A priority other than the two named ones, an empty one included, gets `Color_Blanco`.
    if (priority_uid == Shared::Question_Priority_O1)
        return App_Config::Color_Rojo;
    return priority_uid == Shared::Question_Priority_O2 ? App_Config::Color_Azul : App_Config::Color_Blanco;
}

} // namespace CLD_Tools
