#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimeZone>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

/// The source of every date and every delay, so that a test can pass ten minutes in no time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Safe on any thread.
    virtual QDateTime now_utc() const = 0;
    virtual QTimeZone zone() const = 0;
    QDateTime now_local() const { return now_utc().toTimeZone(zone()); }
    /// Time passed since a moment of its own, which never goes back as a date may: for deadlines. Safe on any thread.
    virtual std::chrono::milliseconds elapsed() const = 0;

    /// Runs `action` once on the main thread, never inside this call, unless `owner` is destroyed first.
    virtual void after(std::chrono::milliseconds delay, QObject* owner, std::function<void()> action) = 0;
};

/// A delayed action that can be called off. Starting it again, or destroying it, forgets the earlier one.
class Alarm {
public:
    void start(std::chrono::milliseconds delay, std::function<void()> action);
    void stop() { pending_.reset(); }
    bool is_set() const { return pending_ != nullptr; }

    Alarm() = default;
    Q_DISABLE_COPY_MOVE(Alarm)

private:
    std::unique_ptr<QObject> pending_;
};
