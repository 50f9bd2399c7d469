/*
 * Reads Maximo's location tree, whose codes are paths with points, such as "S.A.B". Children are
 * found by the parent's id with its organisation and site, whereas ancestors and whole branches
 * are found through the codes. Whole and paged reads share the conditions is_root and is_child, so
 * both agree on what belongs to a level. The route functions collect descriptions along the path.
 */
#include "modules/assets/queries/dao_location.h"

#include "core/shared.h"
#include "db/db_access.h"
#include "modules/assets/rules/routes.h"

#include <QSet>

namespace DAO_Location {
namespace {

constexpr int branch_page_size = 10;
constexpr int table_page_size = 40;
const QString route_separator = " >> ";
// instr gives 0 when the point is absent: the parent "S" makes a root, "S.A" does not. A NULL
// parent makes none either.
const QString is_root = "instr(Parent, '.') = 0";
// IS treats two NULLs as equal, where = would reject a node without an organisation or a site.
const QString is_child = "Parentid = ? AND Orgid IS ? AND Siteid IS ?";

// The order must match the three placeholders of is_child.
Sql_Arguments as_parent(const DO_Location& node) {
    return {QString::number(node.Location_id), node.Orgid, node.Siteid};
}

SQ_SQLiteConnection& db() {
    return database(Shared::READ_DB_NAME);
}

Table_Query<DO_Location> nodes() {
    return db().Table<DO_Location>();
}

int in_pages(const QString& condition, const Sql_Arguments& arguments, On_Page on_page, int request) {
    return db().Segmented_Query<DO_Location>("SELECT * FROM DO_Location WHERE " + condition, "Location_id",
                                             std::move(on_page), branch_page_size, request, arguments);
}

} // namespace

std::optional<DO_Location> Get_LocalDB_Location(const QString& code) {
    return nodes().Where("Location = ?", code).FirstOrDefault();
}

// Needs two rows: it gives nothing when the code is unknown, and also when the parent has no row
// of its own.
std::optional<DO_Location> Get_Parent(const QString& code) {
    const auto node = Get_LocalDB_Location(code);
    return node ? Get_LocalDB_Location(node->Parent) : std::nullopt;
}

std::vector<DO_Traduccion> Get_Description_from_location(const QString& code) {
    return db().Query<DO_Traduccion>(
        "SELECT Description AS traduccion FROM DO_Location WHERE Location = ? ORDER BY rowid LIMIT 1", code);
}

Nodes Get_Nodes() {
    return nodes().Where(is_root).ToList();
}

Nodes Get_Leafs(const DO_Location& node) {
    return nodes().Where(is_child, as_parent(node)).ToList();
}

Nodes Get_Location_By_Parent(const QString& code) {
    return nodes().Where("Parent = ?", code).ToList();
}

// The added points make the match stop at a whole part of the path. For the node "S.A", the
// parents "S.A" and "S.A.B" become "S.A." and "S.A.B." and match, but "S.AB" does not. The node
// itself has the parent "S" and stays out.
Nodes Get_All_Level_Leafs(const DO_Location& node) {
    return nodes().Where("instr(Parent || '.', ?) = 1", QString(node.Location + '.')).ToList();
}

// try_emplace keeps the first entry for a code, and the order by rowid makes that the earliest
// row.
std::map<QString, DO_Location> Get_All_Locations() {
    std::map<QString, DO_Location> by_code;
    for (const auto& node : db().Query<DO_Location>("SELECT Location, Description FROM DO_Location ORDER BY rowid"))
        by_code.try_emplace(node.Location, node);
    return by_code;
}

int Get_Nodes(On_Page on_page, int request) {
    return in_pages(is_root, {}, std::move(on_page), request);
}

int Get_Leafs(const DO_Location& node, On_Page on_page, int request) {
    return in_pages(is_child, as_parent(node), std::move(on_page), request);
}

void Get_LocalDB_Locations(On_Page on_page, int request) {
    DB_Access::Select_All_Segmented<DO_Location>(std::move(on_page), Shared::READ_DB_NAME, request, table_page_size);
}

int Get_Number_Leafs(const DO_Location& node) {
    return nodes().Where(is_child, as_parent(node)).Count();
}

// The siblings include the node itself, because it shares its own parent code. With 2, 0 and 3
// children among them the result is 5. Each sibling costs one more query.
int Get_Number_Leafs_SecondLevel(const DO_Location& node) {
    int count = 0;
    for (const DO_Location& sibling : Get_Location_By_Parent(node.Parent))
        count += Get_Number_Leafs(sibling);
    return count;
}

QStringList Get_Route_Absolute_List(const DO_Location& node) {
    QStringList descriptions;
    QSet<QString> visited{node.Location}; // nothing keeps the table from holding a cycle
    auto ancestor = Get_LocalDB_Location(node.Parent);
    while (ancestor && !visited.contains(ancestor->Location)) {
        visited << ancestor->Location;
        descriptions << ancestor->Description;
        // A parent code without a point means that this ancestor is a root, so the climb ends
        // there. From "S.A.B.C" it collects the descriptions of "S.A.B" and "S.A", and does not
        // look for "S".
        ancestor = ancestor->Parent.contains('.') ? Get_LocalDB_Location(ancestor->Parent) : std::nullopt;
    }
    return route_parts(descriptions, route_separator);
}

QString Get_Route_Absolute(const DO_Location& node) {
    return route_text(Get_Route_Absolute_List(node));
}

// The node must lie below the ancestor, since the ancestor's code is cut off by length alone,
// without a comparison. This route is built from the top down, so it is joined directly.
QString Get_Route_Absolute_By_Parent(const DO_Location& node, const DO_Location& ancestor) {
    QStringList descriptions{ancestor.Description};
    QString code = ancestor.Location;
    // With the ancestor "S.A" and the parent "S.A.B.C", "B.C" remains and the steps are "S.A.B"
    // and "S.A.B.C". If the parent is the ancestor, nothing remains and only its description is
    // returned. A step without a row is left out, but the code still grows by it.
    for (const QString& part : node.Parent.mid(code.size() + 1).split('.', Qt::SkipEmptyParts)) {
        code += '.' + part;
        if (const auto step = Get_LocalDB_Location(code))
            descriptions << step->Description;
    }
    return descriptions.join(route_separator);
}

} // namespace DAO_Location
