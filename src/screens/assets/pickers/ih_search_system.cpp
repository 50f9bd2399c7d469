/*
 * Offers locations as a tree opened node by node and as a flat list in which each row carries its
 * route from the root. The tree is read in pages, while the flat list is filled before the call
 * returns. `Show_Search_Machines` reuses the tree's list without tabs.
 */
#include "screens/assets/pickers/ih_search_system.h"

#include "core/owned.h"
#include "core/words.h"
#include "modules/assets/queries/dao_location.h"

IH_Search_System::IH_Search_System() : Tree_Picker(word("txt_Picker_Location"), Picker_List::one_field) {}

void IH_Search_System::Show_Search_System(const QString& location, bool subsystem) {
    begin();
    const auto root = DAO_Location::Get_LocalDB_Location_By_Location(location);
    if (!root)
        return;
    // Without `subsystem` the tree tab stays empty. The count only decides whether the root's
    // crumb can be returned to: with a single child it cannot, yet that child is still listed.
    if (subsystem)
        open(*root, DAO_Location::Get_Number_Leafs(*root) > 1);

    Picker_Rows rows;
    for (const DO_Location& node : DAO_Location::Get_All_Level_Leafs(*root))
        rows.emplace_back(choosable(node))->ruta = DAO_Location::Get_Route_Absolute_By_Parent(node, *root);
    general.append(rows);
}

void IH_Search_System::Show_Search_Machines() {
    begin(false);
    Picker_Rows rows;
    // Built with `choosable` and not `tree_row`, so these rows have no `on_click` and nothing
    // below them can be reached.
    for (const DO_Location& node : DAO_Location::Get_Nodes())
        rows.push_back(choosable(node));
    tree.append(rows);
}

void IH_Search_System::open(const DO_Location& node, bool has_childs) {
    const auto on_page = owned(this, [this](const DAO_Location::Nodes& children, int request) {
        Picker_Rows rows;
        for (const DO_Location& child : children)
            rows.push_back(tree_row(child));
        add_page(rows, request);
    });
    // The lambda copies `node` and `on_page`, as the step outlives this call and may be read again
    // on the way back.
    descend({node.Location, label_of(node.Location, node.Description), has_childs,
             [=](int request) { return DAO_Location::Get_Leafs(node, on_page, request); }});
}

std::shared_ptr<VDO_Picker_Row> IH_Search_System::choosable(const DO_Location& node) {
    auto row = std::make_shared<VDO_Picker_Row>();
    row->code = node.Location;
    row->description = node.Description;
    row->on_select = [this, node] { Notify_Mediator(node); };
    return row;
}

std::shared_ptr<VDO_Picker_Row> IH_Search_System::tree_row(const DO_Location& node) {
    auto row = choosable(node);
    // The select action stays, so a location with children can be both opened and chosen.
    if (DAO_Location::Get_Number_Leafs(node) > 0)
        row->on_click = [this, node] { open(node, DAO_Location::Get_Number_Leafs_SecondLevel(node) > 0); };
    return row;
}
