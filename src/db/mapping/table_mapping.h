#pragma once

#include "core/rows/description.h"
#include "db/sqlite/sql_value.h"

/// A table or column name as SQL spells it. "Table.column" is quoted piece by piece.
QString quoted_name(const QString& name);

/// How a row class lies in its table: its columns, and the statements that make the table and write to it.
class Table_Mapping {
public:
    /// What an insert does when the key is taken.
    enum class On_Conflict { fail, replace, ignore };

    /// Built once for each class. From any thread.
    static const Table_Mapping& of(const Row_Description& row);

    explicit Table_Mapping(const Row_Description& row);

    const std::vector<const Row_Field*>& columns() const { return columns_; }

    QString create_sql() const;
    QString add_column_sql(const Row_Field& column) const;
    /// `columns` as they stand between the index's parentheses.
    QString index_sql(const QString& columns) const;
    /// Takes the columns in order, as does the update.
    QString insert_sql(On_Conflict on_conflict) const;
    QString update_sql() const;
    /// Takes the columns in order, once for each row.
    QString replace_block_sql(qsizetype row_count) const;
    /// Takes the key.
    QString delete_sql() const;

private:
    const Row_Field& key_to(const char* action) const;

    const Row_Description& row_;
    QString table_;
    std::vector<const Row_Field*> columns_;
    QString column_list_;
    QString placeholders_;
};

QString column_name(const Row_Field& column);
/// What is stored for one column of `row`.
Sql_Value column_value(const Row_Field& column, const void* row);
