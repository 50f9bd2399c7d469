#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

/// Work that leaves the main thread. It gets copies, touches no screen or shared state, and hands its result back.
namespace Background {

/// Runs `work` on a worker and then `done` on the main thread, unless `owner` is gone by then.
/// An exception from `work` is logged, and `done` still runs.
void start(QObject* owner, std::function<void()> work, std::function<void()> done);

/// The same, handing the result of `work` to `done`, which is skipped if `work` throws.
template <class Work, class Done>
void compute(QObject* owner, Work work, Done done) {
    auto result = std::make_shared<std::optional<std::invoke_result_t<Work&>>>();
    start(
        owner, [result, work = std::move(work)]() mutable { result->emplace(work()); },
        [result, done = std::move(done)]() mutable {
            if (*result)
                done(std::move(**result));
        });
}

/// Whether some work is running, or has a result on its way back.
bool is_busy();

/// Blocks until the workers are idle.
void wait_for_workers();

} // namespace Background
