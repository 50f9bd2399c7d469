/*
 * Failures wait in one queue behind a single alarm, which retries the oldest and is then set again
 * for the next.
 */
#include "sync/download/retry_queue.h"

#include "core/log.h"
#include "platform/device.h"

using std::chrono::milliseconds;

namespace {

constexpr milliseconds delay_after_success = 100ms;
constexpr milliseconds longest_delay = 60s;
constexpr int factor_de_espera = 2;

} // namespace

void Retry_Queue::add(const QString& what, std::function<void()> retry) {
    if (waiting_.empty())
        last_try_ = device().clock().now_utc();
    waiting_.push_back({what, std::move(retry)});
    // Doubled before use, so from a cleared queue the first failure waits 1 s, the next 2 s, then
    // 4 s, up to 60 s.
    delay_ = std::min(delay_ * factor_de_espera, longest_delay);
    set_alarm();
}

void Retry_Queue::note_success() {
    delay_ = delay_after_success;
    set_alarm();
}

void Retry_Queue::clear() {
    waiting_.clear();
    delay_ = first_delay;
    alarm_.stop();
}

void Retry_Queue::set_alarm() {
    if (waiting_.empty())
        return;
    const milliseconds waited(last_try_.msecsTo(device().clock().now_utc()));
    // With a delay of 4 s and 1.5 s gone, the alarm rings in 2.5 s. A clock set back gives at most
    // the full delay.
    alarm_.start(std::clamp(delay_ - waited, 0ms, delay_), [this] { retry_oldest(); });
}

void Retry_Queue::retry_oldest() {
    const Retry retry = std::move(waiting_.front());
    waiting_.pop_front();
    Debug_Handler::Debug_Message_Show(
        QString("SINCR-Reintentando peticion: %1 Retty delay: %2").arg(retry.what).arg(delay_.count() / 1000.0),
        Shared::modules::SINCR);
    last_try_ = device().clock().now_utc();
    set_alarm();
    // Comes last, with the job already out of the queue, because a retry may add to it again.
    retry.run();
}
