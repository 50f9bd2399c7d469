/*
 * Ties each delayed action to an owner object, whose destruction calls it off.
 */
#include "platform/clock.h"

#include "platform/device.h"

void Alarm::start(std::chrono::milliseconds delay, std::function<void()> action) {
    pending_ = std::make_unique<QObject>();
    device().clock().after(delay, pending_.get(), [this, action = std::move(action)] {
        // Cleared first, so that `action` may start this alarm again.
        stop();
        action();
    });
}
