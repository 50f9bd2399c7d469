#include "db/sqlite/writer.h"

#include "db/sqlite/sqlite_error.h"
#include "db/sqlite/statement.h"

#include <QScopeGuard>
#include <sqlite3.h>

std::unique_lock<std::recursive_mutex> Writer::take_turn() {
    std::unique_lock turn(mutex_);
    if (in_own_transaction())
        require_live_transaction();
    return turn;
}

void Writer::in_transaction(const std::function<void()>& action) {
    const auto turn = take_turn();
    const bool nested = in_own_transaction();
    Statement(handle_, nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE").run();

    const std::thread::id outer = transaction_thread_.exchange(std::this_thread::get_id());
    const auto leave = qScopeGuard([&] { transaction_thread_ = outer; });
    try {
        action();
        require_live_transaction();
        Statement(handle_, nested ? "RELEASE nested" : "COMMIT").run();
    } catch (...) {
        handle_.attempt(nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
        throw;
    }
}

void Writer::empty_log() {
    const auto turn = take_turn();
    if (in_own_transaction())
        fail_sql(SQLITE_MISUSE, "The log cannot be emptied inside a transaction");
    // Long enough for the reads on workers. A paged read keeps its version of the file from one frame to the next, and
    // may hold the log for longer: it then stays as it was, and the caller is told.
    handle_.empty_log(std::chrono::seconds(2));
}

// On a full disk SQLite may abandon the whole transaction. Were that error caught inside the action, what follows it
// would be committed on its own.
void Writer::require_live_transaction() const {
    if (!handle_.in_transaction())
        fail_sql(SQLITE_ABORT, "The transaction was rolled back by an earlier error");
}
