#pragma once

#include "db/sqliteconnection.h"

/// The part of a Table_Query that does not depend on its row class.
class Table_Clauses {
protected:
    explicit Table_Clauses(const Row_Description& row) : row_(&row) {}

    void add_condition(const QString& condition, const Sql_Arguments& arguments);
    void add_key_condition(const Sql_Value& key);
    void add_order(const QString& term) { order_ << term; }

    QString rows_sql() const;
    /// `head`, the table and the conditions, as in "DELETE FROM t WHERE ...".
    QString from_sql(const QString& head) const;
    QString update_sql(const QString& settings) const;
    const Sql_Arguments& arguments() const { return arguments_; }
    Sql_Arguments arguments_after(Sql_Arguments first) const;

private:
    QString where_sql() const;

    const Row_Description* row_;
    QStringList conditions_;
    QStringList order_;
    Sql_Arguments arguments_;
};

/// One statement over the table of T. Rows come in the order asked for, and otherwise in the table's own.
///
///     db.Table<DO_SAT>().Where("user_uid = ?", user).OrderByDescending("changed_at").ToList();
///     db.Table<DO_SAT>().Where("sat_uid IN (?)", uids).Set("pending = ?", false);
template <class T>
class [[nodiscard]] Table_Query : Table_Clauses {
public:
    explicit Table_Query(SQLiteConnection& connection) : Table_Clauses(description_of<T>()), connection_(&connection) {}

    /// Several conditions must all hold. Their placeholders are plain "?", not numbered ones.
    Table_Query Where(const QString& condition, const auto&... args) const {
        Table_Query narrowed = *this;
        narrowed.add_condition(condition, sql_arguments(args...));
        return narrowed;
    }
    Table_Query Where_Key(const Sql_Value& key) const {
        Table_Query narrowed = *this;
        narrowed.add_key_condition(key);
        return narrowed;
    }
    Table_Query OrderBy(const QString& columns) const {
        Table_Query ordered = *this;
        ordered.add_order(columns);
        return ordered;
    }
    Table_Query OrderByDescending(const QString& column) const { return OrderBy(column + " DESC"); }

    std::vector<T> ToList() const { return connection_->Query<T>(rows_sql(), arguments()); }
    std::vector<std::shared_ptr<T>> To_Shared() const { return connection_->Query_Shared<T>(rows_sql(), arguments()); }
    std::optional<T> FirstOrDefault() const { return connection_->First<T>(rows_sql() + " LIMIT 1", arguments()); }
    std::shared_ptr<T> First_Shared() const {
        return connection_->First_Shared<T>(rows_sql() + " LIMIT 1", arguments());
    }
    int Count() const { return connection_->Scalar<int>(from_sql("SELECT COUNT(*)"), arguments()); }
    bool Any() const { return connection_->Exists(from_sql("SELECT 1"), arguments()); }

    /// Both return the number of rows changed.
    int Delete() const { return connection_->Execute(from_sql("DELETE"), arguments()); }
    int Set(const QString& settings, const auto&... args) const {
        return connection_->Execute(update_sql(settings), arguments_after(sql_arguments(args...)));
    }

private:
    SQLiteConnection* connection_;
};
