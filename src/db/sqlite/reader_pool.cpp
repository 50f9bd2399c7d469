/*
 * Lends out read-only handles, reusing returned ones with their cached statements and opening a
 * new one when none is idle.
 */
#include "db/sqlite/reader_pool.h"

namespace {
constexpr size_t most_idle_handles = 3;
}

std::shared_ptr<Database_Handle> Reader_Pool::borrow() {
    auto handle = take_idle();
    if (!handle)
        handle = std::make_shared<Database_Handle>(path_, Database_Handle::Access::read_only);
    // The deleter owns both pool and handle, so a handle dropped after its connection still has a
    // pool to return to.
    return {handle.get(), [pool = shared_from_this(), handle](Database_Handle*) { pool->take_back(handle); }};
}

std::shared_ptr<Database_Handle> Reader_Pool::take_idle() {
    const std::scoped_lock lock(mutex_);
    if (idle_.empty())
        return nullptr;
    auto handle = std::move(idle_.back());
    idle_.pop_back();
    return handle;
}

void Reader_Pool::take_back(std::shared_ptr<Database_Handle> handle) {
    const std::scoped_lock lock(mutex_);
    // A handle beyond the limit is not kept, and closes.
    if (idle_.size() < most_idle_handles)
        idle_.push_back(std::move(handle));
}
