#include "platform/linux/system_clock.h"

#include <QTimer>

void System_Clock::after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) {
    // As the owner's child, the timer and all that the action holds go with the owner.
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, action = std::move(action)] {
        timer->setParent(nullptr);
        timer->deleteLater();
        action();
    });
    timer->start(std::clamp(delay, 0ms, std::chrono::milliseconds(std::numeric_limits<int>::max())));
}
