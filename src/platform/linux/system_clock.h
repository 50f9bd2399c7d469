/*
 * Reads the system's clocks and runs delayed actions through Qt timers.
 */
#pragma once

#include "platform/clock.h"

/// The real time.
class System_Clock : public Clock {
public:
    QDateTime now_utc() const override { return QDateTime::currentDateTimeUtc(); }
    QTimeZone zone() const override { return QTimeZone::systemTimeZone(); }
    // Monotonic, so setting the system time cannot make it jump; only the difference between two
    // readings means anything.
    std::chrono::milliseconds elapsed() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
    void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) override;
};
