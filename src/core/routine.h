#pragma once

#include "core/background.h"
#include "core/owned.h"
#include "platform/clock.h"

#include <coroutine>
#include <exception>
#include <memory>

/// Work spread over several turns of the event loop, written as a coroutine.
///
///     Routine Resend_Loop::run() {
///         while (true) {
///             co_await wait(60s);
///             resend();
///         }
///     }
///
/// A routine starts inside the call. It belongs to the object whose member it is (or to the first argument of a free
/// function), and destroying that owner cancels it at its current or next `co_await`. Take parameters by value, and
/// do not write one as a lambda with captures: neither would outlive the first wait. The returned handle may be
/// dropped, kept to stop the routine, or awaited by another routine.
class Routine {
public:
    class promise_type;
    class State;

    /// What an awaiter needs: an object that lives as long as the routine, and a way to carry it on.
    struct Suspension {
        QObject* context;
        std::function<void()> resume;
    };

    Routine() = default;

    bool is_running() const;
    void stop();

    bool await_ready() const { return !is_running(); }
    void await_suspend(std::coroutine_handle<promise_type> waiting) const;
    void await_resume() const {}

private:
    explicit Routine(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

class Routine::promise_type {
public:
    promise_type(QObject& owner, const auto&...) : owner_(&owner) {}
    promise_type(QObject* owner, const auto&...) : owner_(owner) {}

    struct Start : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> frame) const;
    };

    Routine get_return_object();
    Start initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

    Suspension suspension() const;

private:
    QObject* owner_;
    std::shared_ptr<State> state_;
};

/// Suspends a routine until `arm` has it resumed, which must not happen inside `arm`.
struct Pause : std::suspend_always {
    std::function<void(Routine::Suspension)> arm;

    void await_suspend(std::coroutine_handle<Routine::promise_type> frame) const { arm(frame.promise().suspension()); }
};

/// Goes on at the next turn of the event loop.
Pause next_frame();

/// Goes on after a delay on the device's clock.
Pause wait(std::chrono::milliseconds delay);

/// Goes on after the next emission of a signal.
template <class Sender, class Signal>
Pause until(Sender* sender, Signal signal) {
    return {.arm = [sender, signal](const Routine::Suspension& routine) {
        QObject::connect(sender, signal, routine.context, routine.resume,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }};
}

/// Runs `work` on a worker, and goes on with its result or its exception. The routine may be cancelled meanwhile, so
/// `work` captures by value.
template <class Work>
auto in_background(Work work) {
    using Result = std::invoke_result_t<Work&>;
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> value;
        std::exception_ptr error;
    };
    struct Awaiter : Pause {
        std::shared_ptr<Outcome> outcome;

        Result await_resume() const {
            if (outcome->error)
                std::rethrow_exception(outcome->error);
            if constexpr (!std::is_void_v<Result>)
                return std::move(*outcome->value);
        }
    };

    auto outcome = std::make_shared<Outcome>();
    auto guarded = [outcome, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                outcome->value.emplace(work());
        } catch (...) {
            outcome->error = std::current_exception();
        }
    };
    const auto arm = [guarded = std::move(guarded)](const Routine::Suspension& routine) mutable {
        Background::start(routine.context, std::move(guarded), routine.resume);
    };
    return Awaiter{{.arm = arm}, outcome};
}
