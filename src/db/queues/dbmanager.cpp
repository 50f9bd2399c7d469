/*
 * Runs queued reads and writes one at a time. Adding a job starts the routine run_bags when it is
 * idle; that takes a whole bag, has a worker run each job, and completes the job's signal before
 * it starts the next.
 */
#include "db/queues/dbmanager.h"

#include "core/log.h"
#include "core/shared.h"
#include "db/queues/db_insert_manager.h"
#include "db/sqlite/reader_pool.h"
#include "db/sqlite/statement.h"

namespace {

// A handler that fails must not keep the other requests from completing.
void complete(DBRequest_Signal& signal, std::exception_ptr failure) try {
    signal.complete(std::move(failure));
} catch (const std::exception& error) {
    report_error(QString("The handler of a database request failed: ") + error.what());
}

} // namespace

// The block insert catches its own errors, so a failed write completes as a success with the
// result 0.
DBRequest<int> DBManager::Insert(Row_List rows) {
    return queue<int>(writes_, [rows = std::move(rows)] { return DB_Insert_Manager::Direct_Insert_Async_IList(rows); });
}

int DBManager::Insert_Thread_DB(const Row_List& rows) {
    return database(Shared::READ_DB_NAME).InsertOrReplaceAll(rows);
}

void DBManager::Init() {
    Debug_Handler::Debug_Message_Show("OTHER-DBManager init", Shared::modules::OTHER);
    database(Shared::READ_DB_NAME);
    database(Shared::WRITE_DB_NAME);
}

void DBManager::add(Bag& bag, Job job) {
    bag.push_back(std::move(job));
    // A single routine is what keeps jobs from overlapping; while it runs, it finds new jobs by
    // itself.
    if (!running_.is_running())
        running_ = run_bags();
}

Routine DBManager::run_bags() {
    for (co_await next_frame(); !reads_.empty() || !writes_.empty(); co_await next_frame()) {
        const bool reading = !reads_.empty();
        // The bag is emptied first, since jobs may be added during the waits below. A read that
        // arrives during a bag of writes waits for that whole bag.
        const Bag bag = std::exchange(reading ? reads_ : writes_, {});
        for (const Job& job : bag) {
            // A search that the next keystroke has replaced would only delay that one.
            if (reading && job.signal.use_count() == 1 && !job.signal->has_listeners())
                continue;

            std::exception_ptr failure;
            try {
                co_await in_background(job.work);
            } catch (...) {
                failure = std::current_exception();
            }
            complete(*job.signal, failure);
        }
    }
}

void DBManager::MakeAndroidQuery(const QString& query, const QString& db, const Sql_Arguments& arguments,
                                 Result_Target rows) {
    // Declared before the statement, so that it is given back only after the statement is gone.
    const auto reader = database(db).readers()->borrow();
    Statement statement(*reader, query, arguments);
    read_result(statement, rows, Cell_Rules::bridge);
}
