/*
 * Stores pages from a queue, one after another. Adding a page starts write_jobs when it is idle;
 * each page is written by a worker, and end_job then calls its callback before the next is taken.
 */
#include "db/queues/thread_db_insert_manager.h"

#include "core/log.h"
#include "db/queues/dbmanager.h"

namespace {

bool store(const Row_List& rows) try {
    DBManager::Insert_Thread_DB(rows);
    return true;
} catch (const SQLite_Error&) {
    return false; // logged where it was thrown
}

} // namespace

void Thread_DB_Insert_Manager::Add_list_to_insert(Row_List rows, Insert_Ended on_done) {
    waiting_.push_back({std::move(rows), std::move(on_done)});
    if (!writing_.is_running())
        writing_ = write_jobs();
}

void Thread_DB_Insert_Manager::Register() {
    DBManager::Init();
}

void Thread_DB_Insert_Manager::Clean_Variables() {
    waiting_.clear();
    current_callback_ = {};
}

Routine Thread_DB_Insert_Manager::write_jobs() {
    for (co_await next_frame(); !waiting_.empty(); co_await next_frame()) {
        auto work = [rows = std::move(waiting_.front().rows)] { return store(rows); };
        // Kept in a member, not in the routine, so that Clean_Variables can drop it while the page
        // is being written.
        current_callback_ = std::move(waiting_.front().on_done);
        waiting_.pop_front();
        end_job(co_await in_background(std::move(work)));
    }
}

// A callback that fails must not stop the queue.
void Thread_DB_Insert_Manager::end_job(bool stored) try {
    // Emptied before the call, so it is gone even when the callback throws.
    if (const Insert_Ended on_done = std::exchange(current_callback_, {}))
        on_done(stored);
} catch (const std::exception& error) {
    report_error(QString("The callback of a stored page failed: ") + error.what());
}
