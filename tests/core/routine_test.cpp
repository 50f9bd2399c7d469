/*
 * Checks when coroutines run, wait and end. Walker's routines append a word to steps at their
 * stages, and the tests move the device clock or settle pending work and then compare the list. A
 * routine runs at once up to its first wait; it ends early when it is stopped, when its service is
 * destroyed or when the run shuts down.
 */
#include "core/routine.h"

#include "core/run_state.h"
#include "core/singleton.h"
#include "support/device/test_device.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

RUN_STATE(QStringList, steps);

struct Walker : Singleton<Walker> {
    Routine walk() {
        // Lives in the coroutine's frame, so "left" is recorded both when the walk finishes and
        // when the frame is destroyed at one of its waits.
        const auto on_exit = qScopeGuard([] { steps += "left"; });
        steps += "started";
        co_await next_frame();
        steps += co_await in_background([] { return QString("worked"); });
        co_await wait(10min);
        steps += "waited";
    }

    Routine follow() {
        co_await walk();
        steps += "followed";
    }

    Routine destroy_the_owner() {
        // From here on the Walker is gone, so the body may use nothing of its own object. It runs
        // on until the next co_await, where it ends.
        Destroy_();
        steps += "went on to the next wait";
        co_await next_frame();
        steps += "too far";
    }

    Routine survive_a_failed_worker() {
        try {
            co_await in_background([] { throw std::runtime_error("no room"); });
        } catch (const std::exception& error) {
            steps += error.what();
        }
    }
};

struct Routines : testing::Test {
    Test_Device device;
};

TEST_F(Routines, start_at_once_and_follow_the_clock) {
    const Routine routine = Walker::Instance().follow();
    EXPECT_THAT(steps, ElementsAre("started"));
    // The frame and the worker take no time on this clock, so the ten-minute wait starts at zero
    // and is still one millisecond short.
    device.clock().advance(10min - 1ms);
    EXPECT_THAT(steps, ElementsAre("started", "worked"));
    EXPECT_TRUE(routine.is_running());
    device.clock().advance(1ms);
    EXPECT_THAT(steps, ElementsAre("started", "worked", "waited", "left", "followed"));
    EXPECT_FALSE(routine.is_running());
}

TEST_F(Routines, end_with_their_service_whatever_they_wait_for) {
    // Each entry lets the walk get further before its service goes; the first does nothing and
    // leaves it at next_frame.
    const std::function<void()> reach_a_wait[] = {[] {}, [] { QCoreApplication::processEvents(); }, settle};
    for (const auto& reach : reach_a_wait) {
        steps.clear();
        Walker::Instance().follow();
        reach();
        Walker::Destroy_();
        const QStringList at_the_end = steps;
        EXPECT_EQ(steps.last(), "left");
        // An hour is well past the ten-minute wait, so a routine that had survived would add its
        // steps now.
        device.clock().advance(1h);
        EXPECT_EQ(steps, at_the_end);
    }
}

TEST_F(Routines, may_destroy_their_own_owner) {
    Walker::Instance().destroy_the_owner();
    settle();
    EXPECT_THAT(steps, ElementsAre("went on to the next wait"));
}

TEST_F(Routines, can_be_stopped_alone) {
    Walker::Instance().walk().stop();
    device.clock().advance(1h);
    EXPECT_THAT(steps, ElementsAre("started", "left"));
}

TEST_F(Routines, receive_the_exception_of_a_worker) {
    // The returned Routine is dropped at once, which does not stop the coroutine; only stop() or
    // the end of its owner does that before its time.
    Walker::Instance().survive_a_failed_worker();
    settle();
    EXPECT_THAT(steps, ElementsAre("no room"));
}

TEST_F(Routines, and_all_other_state_end_with_the_run) {
    Walker::Instance().walk();
    // The callback is tied to the service, so calling it after the shutdown does nothing, though
    // the std::function itself still exists.
    const auto callback = std::function<void(int)>(owned(&Walker::Instance(), [](int) { steps += "called"; }));
    Services::shut_down();
    callback(1);
    device.clock().advance(1h);
    // existing() looks without creating, whereas Instance() would make a new Walker.
    EXPECT_EQ(Walker::existing(), nullptr);
    // The list is run state too and was emptied, so not even "started" remains.
    EXPECT_THAT(steps, ElementsAre());
}

} // namespace
