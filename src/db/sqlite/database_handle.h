#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

/// One open SQLite database with its cache of prepared statements. For one thread at a time.
class Database_Handle {
public:
    enum class Access { read_write, read_only };
    /// What a write does with the bytes of what it deletes: what SQLite was built to do, which may be to leave them in
    /// the free pages until something else takes their place, or to write over them as it deletes.
    enum class Deleted_Content { as_built, overwritten };

    /// Opens the file, which `read_write` creates when it is missing.
    Database_Handle(const QString& path, Access access, Deleted_Content deleted = Deleted_Content::as_built);
    ~Database_Handle();
    Q_DISABLE_COPY_MOVE(Database_Handle)

    sqlite3* native() const { return native_.get(); }
    bool in_transaction() const;
    /// Runs a statement whose failure changes nothing for the caller, such as a rollback.
    void attempt(const char* sql) noexcept;
    /// Copies the log of changes into the file and empties it, so that the log keeps no earlier version of a page.
    /// Waits up to `patience` for the reads under way on other handles to end.
    void empty_log(std::chrono::milliseconds patience);

private:
    friend class Statement;

    sqlite3_stmt* lend(const QString& sql);
    void take_back(const QString& sql, sqlite3_stmt* statement);
    void forget_statements();
    [[noreturn]] void fail(const QString& sql) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> native_;
    QHash<QString, sqlite3_stmt*> idle_statements_;
};
