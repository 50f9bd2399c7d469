#include "core/routine.h"

#include "platform/device.h"

#include <QDebug>

/// Holds a routine's frame. The frame holds the state in turn, so both live until the routine ends or is stopped.
class Routine::State : public std::enable_shared_from_this<State> {
public:
    State(std::coroutine_handle<> frame, QObject* owner) : frame_(frame), owner_(owner) {
        QObject::connect(owner, &QObject::destroyed, context_.get(), [this] { stop(); });
    }

    QObject* context() const { return context_.get(); }
    bool is_running() const { return frame_ && !stopped_; }

    void resume() {
        if (!is_running() || !owner_)
            return;
        const auto keep = shared_from_this();
        executing_ = true;
        frame_.resume();
        executing_ = false;
        if (stopped_ || frame_.done())
            finish();
    }

    // A frame cannot be destroyed while it executes: then `resume` does it, at the next suspension.
    void stop() {
        stopped_ = true;
        if (!executing_ && frame_)
            finish();
    }

private:
    void finish() {
        const auto keep = shared_from_this();
        std::exchange(frame_, nullptr).destroy();
    }

    std::coroutine_handle<> frame_;
    QPointer<QObject> owner_;
    std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
    bool executing_ = false;
    bool stopped_ = false;
};

bool Routine::is_running() const {
    const auto state = state_.lock();
    return state && state->is_running();
}

void Routine::stop() {
    if (const auto state = state_.lock())
        state->stop();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> waiting) const {
    const Suspension waiter = waiting.promise().suspension();
    QObject::connect(state_.lock()->context(), &QObject::destroyed, waiter.context,
                     [waiter] { post(waiter.context, waiter.resume); });
}

Routine Routine::promise_type::get_return_object() {
    state_ = std::make_shared<State>(std::coroutine_handle<promise_type>::from_promise(*this), owner_);
    return Routine(state_);
}

void Routine::promise_type::Start::await_suspend(std::coroutine_handle<promise_type> frame) const {
    frame.promise().state_->resume();
}

void Routine::promise_type::unhandled_exception() const {
    try {
        throw;
    } catch (const std::exception& error) {
        qCritical() << "A routine failed:" << error.what();
    }
}

Routine::Suspension Routine::promise_type::suspension() const {
    return {state_->context(), [state = std::weak_ptr(state_)] {
                if (const auto alive = state.lock())
                    alive->resume();
            }};
}

Pause next_frame() {
    return {.arm = [](const Routine::Suspension& routine) { post(routine.context, routine.resume); }};
}

Pause wait(std::chrono::milliseconds delay) {
    return {.arm = [delay](const Routine::Suspension& routine) {
        device().clock().after(delay, routine.context, routine.resume);
    }};
}
