#pragma once

#include "db/sqlite/sql_value.h"

class Database_Handle;
struct sqlite3_stmt;

/// A prepared statement, on loan from its handle's cache for as long as this object lives.
class Statement {
public:
    Statement(Database_Handle& handle, const QString& sql);
    /// With one argument bound to each "?", in order.
    Statement(Database_Handle& handle, const QString& sql, const Sql_Arguments& arguments);
    ~Statement();
    Q_DISABLE_COPY_MOVE(Statement)

    /// Binds the "?" at `position`, counted from 0.
    void bind(int position, Sql_Value value);

    /// Moves to the next result row; false after the last.
    bool step();
    /// Runs to the end, ready to be bound and run again. Returns the number of rows changed.
    int run();

    bool only_reads() const;
    sqlite3_stmt* native() const { return native_; }

private:
    Database_Handle& handle_;
    QString sql_;
    sqlite3_stmt* native_;
    /// SQLite reads bound texts in place, so they are kept here.
    Sql_Arguments bound_;
};
