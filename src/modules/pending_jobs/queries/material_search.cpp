/*
 * Builds the SQL of a materials search and the values to bind to it; running it is left to the
 * caller. Each tab gives a base query that already ends in a WHERE condition, so the typed texts
 * are appended with AND.
 */
#include "modules/pending_jobs/queries/material_search.h"

#include "modules/pending_jobs/rules/job_criteria.h"

namespace {

QString base(Material_Search::Tab tab) {
    // A null `Status` does not satisfy NOT IN either, so such a material is not found.
    const QString usable = "SELECT * FROM DO_Material WHERE Status NOT IN ('02','03','04','05','06')";
    switch (tab) {
    case Material_Search::Tab::favorites:
        return usable + " AND Itemnum IN (SELECT Itemnum FROM DO_Inventory WHERE Favorito = '1')";
    case Material_Search::Tab::inventory: return usable + " AND Itemnum IN (SELECT Itemnum FROM DO_Inventory)";
    case Material_Search::Tab::master: break;
    }
    return usable + " AND Itemnum > 0";
}

QString pattern(const QString& typed) {
    return like_containing(Job_Criteria::fold(typed));
}

} // namespace

namespace Material_Search {

Statement statement(Tab tab, const QString& itemnum, const QString& description) {
    Statement found{base(tab), {}};
    if (!itemnum.isEmpty()) {
        found.sql += " AND fold(Itemnum) LIKE ? ESCAPE '\\'";
        found.values.emplace_back(pattern(itemnum));
    }
    if (!description.isEmpty()) {
        // Two placeholders, hence the same pattern twice below.
        found.sql += " AND (fold(Desitem_en) LIKE ? ESCAPE '\\' OR fold(Desitem_es) LIKE ? ESCAPE '\\')";
        found.values.emplace_back(pattern(description));
        found.values.emplace_back(pattern(description));
    }
    found.sql += " LIMIT 200";
    return found;
}

} // namespace Material_Search
