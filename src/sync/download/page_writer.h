#pragma once

#include "core/routine.h"
#include "core/singleton.h"

#include <deque>
#include <mutex>

/// Does the downloads' writing on a worker, in the order given. One job at a time, so that a write of the user's never
/// waits for more than one page.
class Page_Writer : public Singleton<Page_Writer> {
    Q_OBJECT

public:
    /// Runs on the main thread, before the next job starts. `error` is null when the job has succeeded.
    using Done = std::function<void(const QString& error)>;

    void add(std::function<void()> write, Done done);
    /// Forgets every job. Once this returns nothing more is written, so the tables may be emptied.
    void abandon();

signals:
    void abandoned();

private:
    struct Job {
        std::function<void()> write;
        Done done;
    };
    /// Shared with the worker, which holds the mutex while it writes.
    struct Permit {
        std::mutex mutex;
        bool withdrawn = false;
    };

    Routine write_jobs();

    std::deque<Job> jobs_;
    std::shared_ptr<Permit> permit_ = std::make_shared<Permit>();
    Routine writing_;
};
