/*
 * Keeps time that moves only on request. Delayed actions wait in order of their due moment, and
 * advance moves the clock to each one, runs it and lets the application settle before looking for
 * the next.
 */
#include "support/device/test_clock.h"

#include "core/owned.h"
#include "support/device/event_loop.h"

/// A child of the action's owner, so that it goes when the owner does.
struct Test_Clock::Waiting_Action : QObject {
    Waiting_Action(QObject* owner, std::function<void()> action) : QObject(owner), action(std::move(action)) {}

    std::function<void()> action;
};

Test_Clock::Test_Clock() {
    set_now(QDateTime({2026, 3, 10}, {9, 0}, Qt::UTC));
}

void Test_Clock::after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) {
    if (delay <= 0ms)
        post(owner, std::move(action));
    else
        waiting_.emplace(elapsed_.load() + delay, new Waiting_Action(owner, std::move(action)));
}

void Test_Clock::advance(std::chrono::milliseconds time) {
    const auto end = elapsed_.load() + time;
    // Work already posted may still ask for a delay, so it goes first.
    settle();
    while (!waiting_.empty() && waiting_.begin()->first <= end) {
        const auto due = waiting_.extract(waiting_.begin());
        auto* waiting = static_cast<Waiting_Action*>(due.mapped().data());
        if (!waiting)
            continue;
        // move_on may have passed this moment already; the maximum keeps time from running
        // backwards.
        move_to(std::max(due.key(), elapsed_.load()));
        // Taken out before the deletion, so the action can run, and even destroy its owner,
        // without touching a freed object.
        const auto action = std::move(waiting->action);
        delete waiting;
        action();
        settle();
    }
    move_to(end);
}

void Test_Clock::move_to(std::chrono::milliseconds moment) {
    now_ += (moment - elapsed_.load()).count();
    elapsed_ = moment;
}
