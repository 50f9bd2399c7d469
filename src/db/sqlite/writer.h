#pragma once

#include "db/sqlite/database_handle.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

/// The one handle that writes to a file, with the lock under which threads take turns at it.
class Writer {
public:
    Writer(const QString& path, Database_Handle::Deleted_Content deleted)
        : handle_(path, Database_Handle::Access::read_write, deleted) {}

    /// Waits for other threads' writes. The handle is the caller's for as long as the result lives.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> take_turn();
    Database_Handle& handle() { return handle_; }

    /// Runs `action` in a transaction, or in a savepoint of the one that this thread has open.
    void in_transaction(const std::function<void()>& action);
    bool in_own_transaction() const { return transaction_thread_ == std::this_thread::get_id(); }

    /// Outside a transaction, between other threads' writes.
    void empty_log();

private:
    void require_live_transaction() const;

    Database_Handle handle_;
    std::recursive_mutex mutex_;
    std::atomic<std::thread::id> transaction_thread_;
};
