#pragma once

#include <QHash>
#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

/// One open SQLite database with its cache of prepared statements. For one thread at a time.
class Database_Handle {
public:
    enum class Access { read_write, read_only };

    /// Opens the file, which `read_write` creates when it is missing.
    Database_Handle(const QString& path, Access access);
    ~Database_Handle();
    Q_DISABLE_COPY_MOVE(Database_Handle)

    sqlite3* native() const { return native_.get(); }
    bool in_transaction() const;
    /// Runs a statement whose failure changes nothing for the caller, such as a rollback.
    void attempt(const char* sql) noexcept;

private:
    friend class Statement;

    sqlite3_stmt* lend(const QString& sql);
    void take_back(const QString& sql, sqlite3_stmt* statement);
    void forget_statements();
    [[noreturn]] void fail(const QString& sql) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> native_;
    QHash<QString, sqlite3_stmt*> idle_statements_;
};
