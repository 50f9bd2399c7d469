#pragma once

#include "db/sqlite/database_handle.h"

#include <mutex>
#include <vector>

/// Read-only handles on one file. They see what is committed, and neither wait for a writer nor hold one up.
class Reader_Pool : public std::enable_shared_from_this<Reader_Pool> {
public:
    explicit Reader_Pool(QString path) : path_(std::move(path)) {}

    /// A handle for the caller alone, which returns to the pool when it is dropped. From any thread.
    std::shared_ptr<Database_Handle> borrow();

private:
    std::shared_ptr<Database_Handle> take_idle();
    void take_back(std::shared_ptr<Database_Handle> handle);

    const QString path_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Database_Handle>> idle_;
};
