/*
 * Turns the Qt event loop for a test, either until a pass delivers no queued call and no worker is
 * busy, or until a condition holds. Both loops go through turn and give up at a deadline.
 */
#include "support/device/event_loop.h"

#include "core/background.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

/// Counts the calls that the event loop delivers, which is how one tells that it has run dry.
class Call_Counter : public QObject {
public:
    Call_Counter() { qApp->installEventFilter(this); }

    int calls = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override {
        // Timer and paint events are left out, so a repeating timer alone cannot keep settle
        // going.
        calls += event->type() == QEvent::MetaCall || event->type() == QEvent::DeferredDelete;
        return false;
    }
};

void turn(QEventLoop::ProcessEventsFlags flags) {
    QCoreApplication::processEvents(flags);
    // processEvents can leave deferred deletes in the queue, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void settle() {
    Call_Counter counter;
    const QDeadlineTimer deadline(60s);
    do {
        counter.calls = 0;
        turn(QEventLoop::AllEvents);
        if (counter.calls == 0 && Background::is_busy())
            turn(QEventLoop::WaitForMoreEvents);
    } while ((counter.calls > 0 || Background::is_busy()) && !deadline.hasExpired());
    EXPECT_FALSE(deadline.hasExpired()) << "the application never came to rest";
}

bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience) {
    QTimer look_again; // for conditions that change outside this process
    look_again.start(20ms);
    const QDeadlineTimer deadline(patience);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // The 20 ms timer ends this wait even when nothing else happens, so the condition and the
        // deadline are looked at again.
        turn(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
