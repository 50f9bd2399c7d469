#pragma once

#include "db/queues/dbrequest.h"
#include "db/sq_sqliteconnection.h"
#include "modules/assets/rows/do_clasification.h"

/// Maximo's classification tree. Descriptions are those of the current language.
namespace DAO_Clasification {

using Nodes = std::vector<DO_Clasification>;
using On_Page = SQ_SQLiteConnection::more_data<DO_Clasification>;

std::optional<DO_Clasification> Get_LocalDB_Clasification_By_Clasification(const QString& code);
/// A technology's root has the description of that technology.
std::optional<DO_Clasification> Get_LocalDB_Clasification_By_Description(const QString& description);
std::optional<DO_Clasification> Get_Parent(const QString& code);
/// A proposed classification as the tree describes it: its parent, and its own and its parent's descriptions. What the
/// tree lacks stays as the proposal gave it.
void Describe(const QString& code, QString& parent, QString& parent_description, QString& description);

/// The roots.
Nodes Get_Nodes();
inline Nodes Get_Clasification_No_Parent() {
    return Get_Nodes();
}
Nodes Get_Clasification_By_Parent(const QString& code);

// The roots, and a node's children, in pages ordered by code. They return the number by which to stop the read.
int Get_Nodes(On_Page on_page, int request);
int Get_Leafs(const DO_Clasification& node, On_Page on_page, int request);

// The number of children, and of grandchildren.
int Get_Number_Leafs(const QString& code);
int Get_Number_Leafs_SecondLevel(const QString& code);

/// Every node that has a parent and no children.
Nodes Get_Last_Leafs();
/// The node's grandchildren, grouped by their parent and read off the main thread.
DBRequest<Nodes> Get_Last_Leafs_by_First_Node(const DO_Clasification& node);

// The parent as "(code) description"; nothing for a root or an orphan.
QStringList Get_Route_Absolute_List(const DO_Clasification& node);
QString Get_Route_Absolute(const DO_Clasification& node);

/// The parts of the route of the node's ancestors: see rules/routes.h.
QStringList Get_Route_Absolute_List_With_Node(const DO_Clasification& node);
/// "Root, parent, node".
QString Get_Route_Absolute_With_Node(const DO_Clasification& node);

} // namespace DAO_Clasification
