#pragma once

#include "platform/clock.h"

#include <deque>

/// A downloader's failures, tried again one by one and without limit. They share one delay, which every failure doubles
/// and any success shortens, so that a server that is down is not hammered by a dozen tables at once.
class Retry_Queue {
public:
    void add(const QString& what, std::function<void()> retry);
    void note_success();
    void clear();

private:
    struct Retry {
        QString what;
        std::function<void()> run;
    };

    static constexpr std::chrono::milliseconds first_delay = 500ms;

    void set_alarm();
    void retry_oldest();

    std::deque<Retry> waiting_;
    std::chrono::milliseconds delay_ = first_delay;
    QDateTime last_try_;
    Alarm alarm_;
};
