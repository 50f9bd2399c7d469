#pragma once

#include <QDateTime>
#include <QElapsedTimer>

inline const QString to_the_second = "yyyy-MM-dd HH:mm:ss";
inline const QString to_the_millisecond = "yyyy-MM-dd HH:mm:ss.zzz";

/// The server's time, in UTC. It can be set, so that it agrees with the clock of a test's device.
class Server_Clock {
public:
    Server_Clock();

    void set(const QDateTime& now);
    QDateTime now() const;

    /// The present in milliseconds since 1970, but always later than the last one given.
    qint64 next_tick();
    /// No later tick will be at or before this one.
    void pass(qint64 tick);

private:
    qint64 start_ = 0;
    QElapsedTimer running_;
    qint64 last_tick_ = 0;
};
