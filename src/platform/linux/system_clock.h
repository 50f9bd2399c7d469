#pragma once

#include "platform/clock.h"

/// The real time.
class System_Clock : public Clock {
public:
    QDateTime now_utc() const override { return QDateTime::currentDateTimeUtc(); }
    QTimeZone zone() const override { return QTimeZone::systemTimeZone(); }
    void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) override;
};
