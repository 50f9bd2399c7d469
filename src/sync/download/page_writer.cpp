/*
 * Runs write jobs one at a time on a worker, in the order they were added, and hands each result
 * to its `done`. A permit shared with each job lets `abandon` cancel what it can no longer take
 * off the queue.
 */
#include "sync/download/page_writer.h"

#include "core/log.h"

void Page_Writer::add(std::function<void()> write, Done done) {
    jobs_.push_back({std::move(write), std::move(done)});
    if (!writing_.is_running())
        writing_ = write_jobs();
}

void Page_Writer::abandon() {
    jobs_.clear();
    {
        // Taking the mutex waits for a write that has begun; one that has not will find the permit
        // withdrawn.
        const std::lock_guard wait_for_the_worker(permit_->mutex);
        permit_->withdrawn = true;
    }
    permit_ = std::make_shared<Permit>();
    emit abandoned();
}

Routine Page_Writer::write_jobs() {
    while (!jobs_.empty()) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Kept because `permit_` may be replaced during the wait; `done` is then skipped.
        const auto permit = permit_;
        const QString error = co_await in_background([permit, write = job.write]() -> QString {
            const std::lock_guard writing(permit->mutex);
            try {
                if (!permit->withdrawn)
                    write();
                return {};
            } catch (const std::exception& failure) {
                return failure.what();
            }
        });
        // An exception from `done` is reported here, so the remaining jobs still run.
        try {
            if (!permit->withdrawn)
                job.done(error);
        } catch (const std::exception& failure) {
            report_error(QString("After writing a page: ") + failure.what());
        }
    }
}
