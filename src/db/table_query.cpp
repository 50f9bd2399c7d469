/*
 * Builds the SQL text and the argument list of a statement over one table, adding both together so
 * that plain placeholders bind in order.
 */
#include "db/table_query.h"

#include "db/mapping/table_mapping.h"

void Table_Clauses::add_condition(const QString& condition, const Sql_Arguments& arguments) {
    // The parentheses keep an OR inside one condition together when conditions are joined with
    // AND.
    conditions_ << '(' + condition + ')';
    arguments_.insert(arguments_.end(), arguments.begin(), arguments.end());
}

void Table_Clauses::add_key_condition(const Sql_Value& key) {
    // A class without a key gets no condition.
    if (const Row_Field* column = row_->key())
        add_condition(quoted_name(column_name(*column)) + " = ?", {key});
}

// Ties go by rowid, so that adding an index never changes the order of a result.
QString Table_Clauses::rows_sql() const {
    return from_sql("SELECT *") + " ORDER BY " + (order_ + QStringList{"rowid"}).join(", ");
}

QString Table_Clauses::from_sql(const QString& head) const {
    return head + " FROM " + quoted_name(table_name(*row_)) + where_sql();
}

QString Table_Clauses::update_sql(const QString& settings) const {
    return "UPDATE " + quoted_name(table_name(*row_)) + " SET " + settings + where_sql();
}

Sql_Arguments Table_Clauses::arguments_after(Sql_Arguments first) const {
    // SET stands before WHERE, so its arguments go first: Where("a = ?", 5) with Set("b = ?", 7)
    // binds 7, then 5.
    first.insert(first.end(), arguments_.begin(), arguments_.end());
    return first;
}

QString Table_Clauses::where_sql() const {
    return conditions_.isEmpty() ? "" : " WHERE " + conditions_.join(" AND ");
}
