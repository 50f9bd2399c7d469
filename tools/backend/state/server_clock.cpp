/*
 * Runs the server's time from a settable start and gives out ticks that always rise.
 */
#include "backend/state/server_clock.h"

#include <algorithm>

Server_Clock::Server_Clock() {
    set(QDateTime::currentDateTimeUtc());
}

void Server_Clock::set(const QDateTime& now) {
    start_ = now.toMSecsSinceEpoch();
    running_.start();
}

QDateTime Server_Clock::now() const {
    return QDateTime::fromMSecsSinceEpoch(start_ + running_.elapsed(), Qt::UTC);
}

qint64 Server_Clock::next_tick() {
    // With the last tick at 1000 and the present at 998 this gives 1001, so setting the clock back
    // repeats no tick.
    last_tick_ = std::max(last_tick_ + 1, start_ + running_.elapsed());
    return last_tick_;
}

void Server_Clock::pass(qint64 tick) {
    last_tick_ = std::max(last_tick_, tick);
}
