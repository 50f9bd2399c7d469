#pragma once

#include "db/sq_sqliteconnection.h"
#include "modules/assets/rows/do_location.h"
#include "modules/assets/rows/text_results.h"

#include <map>

/// Maximo's location tree. Where a code occurs twice, the first row counts.
namespace DAO_Location {

using Nodes = std::vector<DO_Location>;
using On_Page = SQ_SQLiteConnection::more_data<DO_Location>;

std::optional<DO_Location> Get_LocalDB_Location(const QString& code);
inline std::optional<DO_Location> Get_LocalDB_Location_By_Location(const QString& code) {
    return Get_LocalDB_Location(code);
}
std::optional<DO_Location> Get_Parent(const QString& code);
/// At most one row.
std::vector<DO_Traduccion> Get_Description_from_location(const QString& code);

/// The roots: the nodes whose parent's code has no point.
Nodes Get_Nodes();
/// The node's children in its own organisation and site.
Nodes Get_Leafs(const DO_Location& node);
Nodes Get_Location_By_Parent(const QString& code);
/// The whole tree below the node.
Nodes Get_All_Level_Leafs(const DO_Location& node);
/// Every node by its code, holding only that and its description.
std::map<QString, DO_Location> Get_All_Locations();

// In pages ordered by `Location_id`. The first two return the number by which to stop the read.
int Get_Nodes(On_Page on_page, int request);
int Get_Leafs(const DO_Location& node, On_Page on_page, int request);
void Get_LocalDB_Locations(On_Page on_page, int request);

int Get_Number_Leafs(const DO_Location& node);
/// The children of the node and of its siblings.
int Get_Number_Leafs_SecondLevel(const DO_Location& node);

// The route from the top ancestor, or from the given one, down to the node's parent: see rules/routes.h.
QStringList Get_Route_Absolute_List(const DO_Location& node);
QString Get_Route_Absolute(const DO_Location& node);
QString Get_Route_Absolute_By_Parent(const DO_Location& node, const DO_Location& ancestor);

} // namespace DAO_Location
