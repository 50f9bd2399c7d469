/*
 * Reads Maximo's classification tree, in which each row names its parent's code. Lookups for one
 * node, for children and for grandchildren all filter the same table by Clasificacion or Parent.
 * Branches come whole, in pages or as a DBRequest, depending on the function. The routes climb
 * from a node by repeated calls of Get_Parent and leave the joining to rules/routes.h.
 */
#include "modules/assets/queries/dao_clasification.h"

#include "core/shared.h"
#include "db/queues/dbmanager.h"
#include "modules/assets/rules/descriptions.h"
#include "modules/assets/rules/routes.h"

#include <QSet>

namespace DAO_Clasification {
namespace {

constexpr int page_size = 10;
const QString parent_of_roots = "";
const QString route_separator = ", ";
// Takes the code once, as its single argument. The inner SELECT lists the children, and the outer
// condition keeps the rows below them.
const QString grandchild_of = "Parent IN (SELECT Clasificacion FROM DO_Clasification WHERE Parent = ?)";

SQ_SQLiteConnection& db() {
    return database(Shared::READ_DB_NAME);
}

Table_Query<DO_Clasification> nodes() {
    return db().Table<DO_Clasification>();
}

// Clasificacion is the column that the pages are ordered by. The caller's request number is passed
// on unchanged.
int children_in_pages(const QString& code, On_Page on_page, int request) {
    return db().Segmented_Query<DO_Clasification>("SELECT * FROM DO_Clasification WHERE Parent = ?", "Clasificacion",
                                                  std::move(on_page), page_size, request, code);
}

} // namespace

std::optional<DO_Clasification> Get_LocalDB_Clasification_By_Clasification(const QString& code) {
    return db().Find<DO_Clasification>(code);
}

// Searches only the description column of the current language, so a text kept from another
// language may find nothing.
std::optional<DO_Clasification> Get_LocalDB_Clasification_By_Description(const QString& description) {
    return nodes().Where(description_column() + " = ?", description).FirstOrDefault();
}

// The last three parameters are both input and output. If the tree knows the code, its parent
// replaces the proposed one before the second lookup, so the parent's description belongs to the
// parent that is returned. If it does not, the second lookup uses the parent as proposed.
void Describe(const QString& code, QString& parent, QString& parent_description, QString& description) {
    if (const auto node = Get_LocalDB_Clasification_By_Clasification(code)) {
        parent = node->Parent;
        description = description_in_language(*node);
    }
    if (const auto node = Get_LocalDB_Clasification_By_Clasification(parent))
        parent_description = description_in_language(*node);
}

std::optional<DO_Clasification> Get_Parent(const QString& code) {
    return nodes()
        .Where("Clasificacion = (SELECT Parent FROM DO_Clasification WHERE Clasificacion = ?)", code)
        .FirstOrDefault();
}

Nodes Get_Nodes() {
    return Get_Clasification_By_Parent(parent_of_roots);
}

Nodes Get_Clasification_By_Parent(const QString& code) {
    return nodes().Where("Parent = ?", code).ToList();
}

int Get_Nodes(On_Page on_page, int request) {
    return children_in_pages(parent_of_roots, std::move(on_page), request);
}

int Get_Leafs(const DO_Clasification& node, On_Page on_page, int request) {
    return children_in_pages(node.Clasificacion, std::move(on_page), request);
}

int Get_Number_Leafs(const QString& code) {
    return nodes().Where("Parent = ?", code).Count();
}

// If node 1 has the children 11 and 12, and below them are 111, 112 and 121, this gives 3, where
// Get_Number_Leafs gives 2.
int Get_Number_Leafs_SecondLevel(const QString& code) {
    return nodes().Where(grandchild_of, code).Count();
}

// The inner IS NOT NULL is essential: with one NULL in the list, NOT IN is never true in SQL and
// the result would be empty. A row whose own Parent is NULL drops out at the first condition.
Nodes Get_Last_Leafs() {
    return nodes()
        .Where("Parent <> ?", parent_of_roots)
        .Where("Clasificacion NOT IN (SELECT Parent FROM DO_Clasification WHERE Parent IS NOT NULL)")
        .ToList();
}

DBRequest<Nodes> Get_Last_Leafs_by_First_Node(const DO_Clasification& node) {
    // Sorting by Parent keeps siblings together, so a reader can start a new group whenever Parent
    // changes; rowid settles the order within a group.
    const QString query = "SELECT * FROM DO_Clasification WHERE " + grandchild_of + " ORDER BY Parent, rowid";
    return DBManager::Instance().AndroidQuery<DO_Clasification>(query, Shared::READ_DB_NAME, node.Clasificacion);
}

// Holds one part at most, the direct parent: a parent with code 1 and description Pumps gives "(1)
// Pumps".
QStringList Get_Route_Absolute_List(const DO_Clasification& node) {
    const auto parent = Get_Parent(node.Clasificacion);
    if (!parent)
        return {};
    return {'(' + parent->Clasificacion + ") " + description_in_language(*parent)};
}

QString Get_Route_Absolute(const DO_Clasification& node) {
    return route_text(Get_Route_Absolute_List(node));
}

// Climbs from the parent to the root, so the descriptions are collected nearest first: for C below
// B below A they are B, A. The node's own description is not among them.
QStringList Get_Route_Absolute_List_With_Node(const DO_Clasification& node) {
    QStringList descriptions;
    QSet<QString> visited{node.Clasificacion}; // nothing keeps the server from sending a cycle
    auto ancestor = Get_Parent(node.Clasificacion);
    // Ends at a node without a parent row, or at a code already seen. If A and B name each other
    // as parent, a start at A collects B, meets A again and stops.
    while (ancestor && !visited.contains(ancestor->Clasificacion)) {
        visited << ancestor->Clasificacion;
        descriptions << description_in_language(*ancestor);
        ancestor = Get_Parent(ancestor->Clasificacion);
    }
    return route_parts(descriptions, route_separator);
}

QString Get_Route_Absolute_With_Node(const DO_Clasification& node) {
    const QStringList parts = Get_Route_Absolute_List_With_Node(node);
    const QString own = description_in_language(node);
    // Without ancestors the node's description stands alone, with no separator before it.
    return parts.isEmpty() ? own : route_text(parts) + route_separator + own;
}

} // namespace DAO_Clasification
