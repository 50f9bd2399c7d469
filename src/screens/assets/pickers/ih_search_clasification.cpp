/*
 * Walks a classification tree level by level in one tab, and lists the last leaves under the same
 * root in the other, which a coroutine fills. A choice in either tab goes out through
 * `Notify_Mediator`. Both lists are emptied before the root is looked up, so a root that is not
 * found leaves an empty picker on screen.
 */
#include "screens/assets/pickers/ih_search_clasification.h"

#include "core/owned.h"
#include "modules/assets/queries/dao_clasification.h"
#include "modules/assets/rules/descriptions.h"

namespace {

// When `description_in_language` gives nothing, both languages are joined, so whichever one is
// filled in still shows.
QString description_of_node(const DO_Clasification& node) {
    const QString own = description_in_language(node);
    return own.isEmpty() ? node.Description_es + node.Description_en : own;
}

} // namespace

IH_Search_Clasification::IH_Search_Clasification()
    : Tree_Picker(word("txt_Picker_Classification"), Picker_List::combined) {}

void IH_Search_Clasification::Show_Search_Clasification(const QString& clasification) {
    // Stopped before the lists are cleared, or a search still running for the previous root could
    // add its rows to the new list.
    general_search_.stop();
    begin();
    const auto root = DAO_Clasification::Get_LocalDB_Clasification_By_Clasification(clasification);
    if (!root)
        return;
    open(*root,
         LocalizationManager::is_spanish() ? label_of(clasification, root->Description_es) : root->Description_en,
         DAO_Clasification::Get_Number_Leafs(clasification) > 0);
    general_search_ = fill_general_tab(*root);
}

void IH_Search_Clasification::open(const DO_Clasification& node, const QString& label, bool has_childs) {
    // Each page brings back the request number it was read under, by which `add_page` tells
    // whether its node is still the open one.
    const auto on_page = owned(this, [this](const DAO_Clasification::Nodes& children, int request) {
        Picker_Rows rows;
        for (const DO_Clasification& child : children)
            rows.push_back(tree_row(child));
        add_page(rows, request);
    });
    // The step holds its own copies of `node` and `on_page`, because `btn_Back` may start this
    // read again long after `open` has returned.
    descend({node.Clasificacion, label, has_childs,
             [=](int request) { return DAO_Clasification::Get_Leafs(node, on_page, request); }});
}

std::shared_ptr<VDO_Picker_Row> IH_Search_Clasification::choosable(const DO_Clasification& node) {
    auto row = std::make_shared<VDO_Picker_Row>();
    row->code = node.Clasificacion;
    row->description = description_of_node(node);
    row->on_select = [this, node] { Notify_Mediator(node); };
    return row;
}

std::shared_ptr<VDO_Picker_Row> IH_Search_Clasification::tree_row(const DO_Clasification& node) {
    auto row = choosable(node);
    if (DAO_Clasification::Get_Number_Leafs(node.Clasificacion) > 0) {
        // A row here can be either chosen or opened, so the select action from `choosable` is
        // taken away before the open action is set.
        row->on_select = nullptr;
        row->on_click = [this, node] {
            open(node, label_of(node.Clasificacion, description_of_node(node)),
                 DAO_Clasification::Get_Number_Leafs_SecondLevel(node.Clasificacion) > 0);
        };
    }
    return row;
}

// `root` is taken by value: the caller's copy is gone by the time the coroutine resumes.
Routine IH_Search_Clasification::fill_general_tab(DO_Clasification root) {
    const auto nodes = co_await DAO_Clasification::Get_Last_Leafs_by_First_Node(root).GetResult();
    QHash<QString, QString> route_by_parent;
    Picker_Rows rows;
    for (const DO_Clasification& node : nodes) {
        // Siblings share one route, so it is worked out once per parent: ten leaves under two
        // parents need two calls.
        if (!route_by_parent.contains(node.Parent))
            route_by_parent[node.Parent] = DAO_Clasification::Get_Route_Absolute(node);
        rows.emplace_back(choosable(node))->ruta = route_by_parent[node.Parent];
    }
    general.append(rows);
}
