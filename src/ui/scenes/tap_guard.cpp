/*
 * Swallows presses while blocked, and those that follow a release too closely after the screen has
 * changed; releases pass and are timed.
 */
#include "ui/scenes/tap_guard.h"

#include <QInputEvent>

namespace {
constexpr quint64 double_tap_ms = 300;
}

bool Tap_Guard::eventFilter(QObject*, QEvent* event) {
    const auto timestamp = [event] { return static_cast<QInputEvent*>(event)->timestamp(); };
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd: last_release_ = timestamp(); return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        // After a release at 1000 and a change, a press at 1200 is swallowed and one at 1300
        // counts.
        if (blocked_ || (changed_since_tap_ && last_release_ > 0 && timestamp() - last_release_ < double_tap_ms))
            return true;
        changed_since_tap_ = false;
        return false;
    default: return false;
    }
}
