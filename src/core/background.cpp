/*
 * Runs work on a thread pool and brings its completion back to the main thread, counting each job
 * until then.
 */
#include "core/background.h"

#include "core/owned.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>

namespace {

std::atomic<int> jobs_under_way = 0;

QThreadPool& workers() {
    static QThreadPool pool;
    return pool;
}

// Made and destroyed on the main thread, with everything that its two functions hold.
struct Job {
    QPointer<QObject> owner;
    std::function<void()> work;
    std::function<void()> done;
};

void run_guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        qCritical() << "Background work failed:" << error.what();
    }
}

} // namespace

void Background::start(QObject* owner, std::function<void()> work, std::function<void()> done) {
    ++jobs_under_way;
    workers().start([job = std::make_shared<Job>(owner, std::move(work), std::move(done))]() mutable {
        run_guarded(job->work);
        // The job moves along with the posted call, so that its functions and what they hold are
        // destroyed on the main thread.
        post(qApp, [job = std::move(job)] {
            // Counted down before done runs, so done no longer sees its own job in is_busy().
            --jobs_under_way;
            const Job finished = std::move(*job);
            if (finished.owner && finished.done)
                finished.done();
        });
    });
}

bool Background::is_busy() {
    return jobs_under_way > 0;
}

// Completions already posted may still be waiting afterwards, so is_busy() can stay true.
void Background::wait_for_workers() {
    workers().waitForDone();
}
