#pragma once

#include "db/mapping/result_reader.h"
#include "db/mapping/row_view.h"
#include "db/sqlite/database_handle.h"
#include "db/sqlite/sql_value.h"
#include "db/sqlite/sqlite_error.h"

#include <QStringList>

#include <functional>
#include <span>

class Reader_Pool;
class Writer;
template <class T>
class Table_Query;

/// The connection to one database file: SQL with bound arguments, rows to and from their tables, and transactions.
///
///     auto& db = database(App_Config::DB_KEL);
///     db.Query<DO_KEL_machine>("SELECT * FROM DO_KEL_machine WHERE deployment_id IN (?)", ids);
///     db.Table<DO_SAT>().Where("pending = ?", true).Count();
///     db.RunInTransaction([&] { db.InsertOrReplace(header); db.InsertOrReplaceAll(rows); });
///
/// Every failure throws SQLite_Error, and a write that has returned is on the disk. Any thread may call: writes take
/// turns, and a read never waits for another thread's transaction nor sees a part of it.
class SQLiteConnection {
public:
    using Deleted_Content = Database_Handle::Deleted_Content;
    explicit SQLiteConnection(const QString& databasePath, Deleted_Content deleted = Deleted_Content::overwritten);
    ~SQLiteConnection();

    const QString& DatabasePath() const { return path_; }

    // Reading. T is a row or record, filled by exact column name, or a single value, taken from the first column.

    template <class T>
    std::vector<T> Query(const QString& query, const auto&... args) {
        return Scalar<std::vector<T>>(query, args...);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Query_Shared(const QString& query, const auto&... args) {
        return Query<std::shared_ptr<T>>(query, args...);
    }
    template <class T>
    std::optional<T> First(const QString& query, const auto&... args) {
        return Scalar<std::optional<T>>(query, args...);
    }
    template <class T>
    std::shared_ptr<T> First_Shared(const QString& query, const auto&... args) {
        return Scalar<std::shared_ptr<T>>(query, args...);
    }
    /// The first cell; 0, false or a null text when it is NULL or there is no row.
    template <class T>
    T Scalar(const QString& query, const auto&... args) {
        T result{};
        read(query, sql_arguments(args...), Result_Target(result));
        return result;
    }
    bool Exists(const QString& query, const auto&... args) {
        return Scalar<bool>("SELECT EXISTS (" + query + ')', args...);
    }

    /// The row with that primary key; for a class without one, the first row.
    template <class T>
    std::optional<T> Find(const Sql_Value& pk) {
        return by_key<T>(pk).FirstOrDefault();
    }
    template <class T>
    std::shared_ptr<T> Find_Shared(const Sql_Value& pk) {
        return by_key<T>(pk).First_Shared();
    }

    template <class T>
    Table_Query<T> Table() {
        return Table_Query<T>(*this);
    }

    // Writing. Each returns the number of rows changed; a list is written whole or not at all.

    int Execute(const QString& query, const auto&... args) { return execute(query, sql_arguments(args...)); }

    int Insert(Row_View row);
    int InsertOrReplace(Row_View row);
    int InsertOrIgnore(Row_View row);
    int Update(Row_View row);
    int Delete(Row_View row);
    template <class T>
    int DeleteAll() {
        return Table<T>().Delete();
    }

    int InsertAll(const Rows_View& rows);
    int InsertOrReplaceAll(const Rows_View& rows);
    int InsertOrIgnoreAll(const Rows_View& rows);
    int UpdateOrInsertAll(const Rows_View& rows);
    /// Row by row: those before a failure stay written.
    int InsertOrReplaceAllUnlocked(const Rows_View& rows);
    /// One statement for rows of one class, whose columns together must stay under SQLite's limit on variables.
    int InsertOrReplaceAllQuery(std::span<const Row_View> rows);

    /// Commits what `action` writes to this file, or, when it throws, undoes it and passes the error on. Transactions
    /// nest; other threads' writes wait for the outermost.
    void RunInTransaction(const std::function<void()>& action);

    /// Copies the file's log of changes into it and empties the log, which then holds no earlier version of any page.
    /// Outside a transaction. It waits a moment for the reads under way; one that goes on for longer makes it fail.
    void Empty_Log();

    // Tables.

    /// Creates the table, or adds the columns that it lacks, and the indexes with which it is registered.
    void CreateTable(const Row_Description& row);
    template <class T>
    void CreateTable() {
        CreateTable(description_of<T>());
    }
    void DropTable(const QString& table);
    template <class T>
    void DropTable() {
        DropTable(table_name(description_of<T>()));
    }
    /// Drops the table and creates it again, empty and with the current columns.
    void Recreate_Table(const Row_Description& row);

    /// The columns that the table has in the file; none when it is not there.
    QStringList Column_Names(const QString& table);
    bool Has_Table(const QString& table) { return !Column_Names(table).isEmpty(); }
    /// The stored members of the class that its table lacks.
    std::vector<const Row_Field*> Missing_Columns(const Row_Description& row);
    static int Get_Column_Count(const Row_Description& row);

    /// For reads that keep a statement open, or take its cells by other rules.
    const std::shared_ptr<Reader_Pool>& readers() const { return readers_; }

private:
    template <class T>
    Table_Query<T> by_key(const Sql_Value& pk) {
        return Table<T>().Where_Key(pk);
    }
    void read(const QString& query, const Sql_Arguments& arguments, Result_Target target);
    int execute(const QString& query, const Sql_Arguments& arguments);

    QString path_;
    std::unique_ptr<Writer> writer_;
    std::shared_ptr<Reader_Pool> readers_;
};

#include "db/table_query.h"
