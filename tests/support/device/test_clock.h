#pragma once

#include "platform/clock.h"

#include <QPointer>

#include <atomic>
#include <map>

/// A clock that stands still until the test moves it. It starts on 10 March 2026 at 09:00 UTC, in Madrid.
class Test_Clock : public Clock {
public:
    Test_Clock();

    QDateTime now_utc() const override { return QDateTime::fromMSecsSinceEpoch(now_, Qt::UTC); }
    QTimeZone zone() const override { return zone_; }
    std::chrono::milliseconds elapsed() const override { return elapsed_; }
    void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) override;

    /// Lets time pass: each action runs at its moment, and the application settles before the next.
    void advance(std::chrono::milliseconds time);
    /// Lets time pass for what reads the clock as it works, as a worker that waits for a deadline does, while the
    /// application goes on: no action runs, and nothing waits for the workers. The next `advance` runs those due.
    void move_on(std::chrono::milliseconds time) { move_to(elapsed_.load() + time); }

    /// Sets the date as a user would: the delays under way keep their length.
    void set_now(const QDateTime& now) { now_ = now.toMSecsSinceEpoch(); }
    void set_zone(const QTimeZone& zone) { zone_ = zone; }

private:
    struct Waiting_Action;

    void move_to(std::chrono::milliseconds moment);

    std::atomic<qint64> now_;
    QTimeZone zone_{"Europe/Madrid"};
    std::atomic<std::chrono::milliseconds> elapsed_{};
    std::multimap<std::chrono::milliseconds, QPointer<QObject>> waiting_;
};
