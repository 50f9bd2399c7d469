/*
 * Builds the SQL that creates, extends, indexes and writes the table of a row class. The
 * constructor picks the stored fields and joins their quoted names once, and the statement methods
 * put these pieces together. The order of the columns ties it all together: the arguments, made
 * with column_value, have to be bound in that same order.
 */
#include "db/mapping/table_mapping.h"

#include "core/rows/field_access.h"
#include "db/mapping/row_view.h"
#include "db/sqlite/sqlite_error.h"

#include <QStringList>
#include <sqlite3.h>

#include <mutex>
#include <unordered_map>

namespace {

// A kind without a case, such as a list or a record, throws, so no statement with a gap in it is
// ever returned.
QString column_type(const Row_Field& column) {
    switch (plain_kind(column)) {
    case Value_Kind::boolean:
    case Value_Kind::int32: return "integer";
    case Value_Kind::int64: return "bigint";
    case Value_Kind::float32:
    case Value_Kind::float64: return "float";
    case Value_Kind::text:
    case Value_Kind::utf8: return "varchar";
    case Value_Kind::date_time: return "datetime";
    default: fail_sql(SQLITE_MISMATCH, "Don't know about the type of " + column_name(column));
    }
}

// Other columns may hold NULL, which lets add_column_sql work on a table that already has rows.
// SQLite refuses to add a primary key that way, so the key must be there from the creation on.
QString declaration(const Row_Field& column) {
    return quoted_name(column_name(column)) + ' ' + column_type(column) + (column.key ? " primary key not null " : " ");
}

const char* conflict_clause(Table_Mapping::On_Conflict on_conflict) {
    switch (on_conflict) {
    case Table_Mapping::On_Conflict::replace: return "OR REPLACE";
    case Table_Mapping::On_Conflict::ignore: return "OR IGNORE";
    default: return "";
    }
}

} // namespace

// Plan.wonum becomes "Plan"."wonum". Quotes are doubled before the dots are split, or the quotes
// put in around a dot would be doubled as well.
QString quoted_name(const QString& name) {
    return '"' + QString(name).replace('"', "\"\"").replace('.', "\".\"") + '"';
}

QString column_name(const Row_Field& column) {
    return QString::fromUtf8(column.name.data(), column.name.size());
}

Sql_Value column_value(const Row_Field& column, const void* row) {
    return with_value(column, row, [](const auto& value) { return Sql_Value(value); });
}

// The cache is a function of the classes alone, so it may outlive any run of the application.
const Table_Mapping& Table_Mapping::of(const Row_Description& row) {
    // Entries are found by the address of the description, so each has to be one lasting object.
    // References into an unordered_map survive its growth, so the result stays good after the lock
    // is released.
    static std::mutex mutex;
    static std::unordered_map<const Row_Description*, const Table_Mapping> mappings;
    const std::scoped_lock lock(mutex);
    return mappings.try_emplace(&row, row).first->second;
}

Table_Mapping::Table_Mapping(const Row_Description& row) : row_(row), table_(quoted_name(table_name(row))) {
    QStringList names;
    for (const Row_Field& field : row.fields) {
        if (!field.stored)
            continue;
        // Points into the description, which must therefore outlive the mapping.
        columns_.push_back(&field);
        names << quoted_name(column_name(field));
    }
    // For columns a and b the list is "a","b" and the placeholders are (?,?).
    column_list_ = names.join(',');
    placeholders_ = '(' + QStringList(names.size(), QString('?')).join(',') + ')';
}

QString Table_Mapping::create_sql() const {
    QStringList declarations;
    for (const Row_Field* column : columns_)
        declarations << declaration(*column);
    return "create table if not exists " + table_ + "(\n" + declarations.join(",\n") + ')';
}

QString Table_Mapping::add_column_sql(const Row_Field& column) const {
    return "alter table " + table_ + " add column " + declaration(column);
}

// The name is made from the table and the columns, so asking again for the same index changes
// nothing. The columns go in unquoted.
QString Table_Mapping::index_sql(const QString& columns) const {
    const QString name = table_name(row_) + " by " + columns;
    return "create index if not exists " + quoted_name(name) + " on " + table_ + '(' + columns + ')';
}

QString Table_Mapping::insert_sql(On_Conflict on_conflict) const {
    return QString("insert %1 into %2(%3) values %4")
        .arg(conflict_clause(on_conflict), table_, column_list_, placeholders_);
}

// Needs at least one row. Three rows of two columns give three groups (?,?) and take six
// arguments.
QString Table_Mapping::replace_block_sql(qsizetype row_count) const {
    return insert_sql(On_Conflict::replace) + (", " + placeholders_).repeated(row_count - 1);
}

QString Table_Mapping::update_sql() const {
    const Row_Field& key = key_to("update");
    QStringList settings;
    QString condition;
    // The key uses up a number as well, so the arguments need no reordering: with columns a, k, b
    // and key k, the statement sets a = ?1 and b = ?3 where k = ?2.
    for (int position = 1; const Row_Field* column : columns_) {
        const QString equality = quoted_name(column_name(*column)) + " = ?" + QString::number(position++);
        if (column == &key)
            condition = equality;
        else
            settings << equality;
    }
    // A table with nothing but its key sets the key to itself, because SQL needs at least one
    // setting.
    return "update " + table_ + " set " + (settings.isEmpty() ? condition : settings.join(',')) + " where " + condition;
}

QString Table_Mapping::delete_sql() const {
    return "delete from " + table_ + " where " + quoted_name(column_name(key_to("delete"))) + " = ?";
}

const Row_Field& Table_Mapping::key_to(const char* action) const {
    if (const Row_Field* key = row_.key())
        return *key;
    fail_sql(SQLITE_MISUSE, QString("Cannot %1 %2: it has no PK").arg(action, table_name(row_)));
}
