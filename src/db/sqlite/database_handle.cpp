#include "db/sqlite/database_handle.h"

#include "core/text.h"
#include "db/sqlite/sqlite_error.h"
#include "platform/files.h"

#include <QFile>
#include <sqlite3.h>

namespace {

constexpr int busy_timeout_ms = 100;
constexpr int most_cached_statements = 256;

// The write-ahead log lets screens read while a download writes; syncing it at every commit is what makes a
// committed write survive a power cut.
constexpr char writer_settings[] = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; "
                                   "PRAGMA journal_size_limit = 8388608; PRAGMA temp_store = MEMORY";
constexpr char reader_settings[] = "PRAGMA query_only = ON; PRAGMA temp_store = MEMORY";
// Zeros over every cell and page that a write deletes, in the file as in its log.
constexpr char overwriting_settings[] = "PRAGMA secure_delete = ON";

/// The answers, photos and signatures are for the user alone, wherever the file is. SQLite gives a journal that it
/// creates the mode of its database; those left by an earlier version are mended here.
void keep_private(const QString& path) {
    if (!make_private_file(path))
        return; // opening it fails too, and says why
    for (const char* journal : {"-wal", "-shm", "-journal"})
        QFile::setPermissions(path + journal, QFile::ReadOwner | QFile::WriteOwner);
}

/// `fold(x)`: the text in lower case and without accents, as searches compare it. SQLite's own `lower()` and `LIKE`
/// fold only ASCII letters, so "Ñ" and "n" would never meet.
void fold(sqlite3_context* context, int, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArrayView text(sqlite3_value_text(values[0]), sqlite3_value_bytes(values[0]));
    const bool ascii = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const QByteArray folded =
        ascii ? text.toByteArray().toLower() : Data_Tools::RemoveTildes(QString::fromUtf8(text)).toLower().toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

int add_fold(sqlite3* db) {
    return sqlite3_create_function(db, "fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, fold,
                                   nullptr, nullptr);
}

} // namespace

Database_Handle::Database_Handle(const QString& path, Access access, Deleted_Content deleted)
    : native_(nullptr, sqlite3_close) {
    if (path.isEmpty())
        fail_sql(SQLITE_MISUSE, "Must be specified: databasePath");

    const bool writes = access == Access::read_write;
    if (writes)
        keep_private(path);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (writes ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(path.toUtf8().constData(), &opened, flags, nullptr);
    native_.reset(opened);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(opened, busy_timeout_ms);
        // Otherwise a misspelt "column" is silently taken for a text.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        result = sqlite3_exec(opened, writes ? writer_settings : reader_settings, nullptr, nullptr, nullptr);
    }
    if (result == SQLITE_OK && deleted == Deleted_Content::overwritten)
        result = sqlite3_exec(opened, overwriting_settings, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK)
        result = add_fold(opened);
    if (result != SQLITE_OK)
        fail_sql(result, QString("Could not open database file: %1 (%2)").arg(path, sqlite3_errstr(result)));
}

Database_Handle::~Database_Handle() {
    forget_statements();
}

bool Database_Handle::in_transaction() const {
    return sqlite3_get_autocommit(native()) == 0;
}

void Database_Handle::attempt(const char* sql) noexcept {
    sqlite3_exec(native(), sql, nullptr, nullptr, nullptr);
}

void Database_Handle::empty_log(std::chrono::milliseconds patience) {
    sqlite3_busy_timeout(native(), int(patience.count()));
    const int result = sqlite3_wal_checkpoint_v2(native(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(native(), busy_timeout_ms);
    if (result != SQLITE_OK)
        fail_sql(result, QString("Could not empty the log of %1 (%2)")
                             .arg(sqlite3_db_filename(native(), nullptr), sqlite3_errstr(result)));
}

sqlite3_stmt* Database_Handle::lend(const QString& sql) {
    if (sqlite3_stmt* cached = idle_statements_.take(sql))
        return cached;

    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(native(), text.constData(), -1, &statement, &rest) != SQLITE_OK)
        fail(sql);
    if (!statement || !QByteArray(rest).trimmed().isEmpty()) {
        sqlite3_finalize(statement);
        fail_sql(SQLITE_MISUSE, "Exactly one statement is expected", sql);
    }
    return statement;
}

void Database_Handle::take_back(const QString& sql, sqlite3_stmt* statement) {
    if (idle_statements_.size() >= most_cached_statements)
        forget_statements();
    sqlite3_finalize(std::exchange(idle_statements_[sql], statement));
}

void Database_Handle::forget_statements() {
    for (sqlite3_stmt* statement : std::as_const(idle_statements_))
        sqlite3_finalize(statement);
    idle_statements_.clear();
}

void Database_Handle::fail(const QString& sql) const {
    fail_sql(sqlite3_errcode(native()), QString::fromUtf8(sqlite3_errmsg(native())), sql);
}
