/*
 * Answers requests: one under control/ goes straight to its endpoint, any other is entered in the
 * journal, may meet a fault, and is otherwise checked and applied. One mutex guards the store, the
 * journal, the faults and the hold counters. It is let go while a request sleeps or waits for
 * release, so that other requests and orders get through meanwhile. A Refusal thrown on the way
 * becomes an error object, and JSON is turned into bytes only after the lock is gone.
 */
#include "backend/server/service.h"

#include "backend/api/subject.h"
#include "backend/server/gate.h"
#include "backend/server/record_name.h"

#include <QJsonDocument>

#include <thread>

namespace {

QJsonValue parsed(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull())
        throw bad_request("The body is not JSON");
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QByteArray written(const QJsonValue& json) {
    // An answer that is neither a list nor an object, such as null, is written as {}.
    return (json.isArray() ? QJsonDocument(json.toArray()) : QJsonDocument(json.toObject()))
        .toJson(QJsonDocument::Compact);
}

QJsonObject error_object(const Refusal& refusal) {
    return {{"error",
             QJsonObject{{"code", refusal.code}, {"file", "backend"}, {"line", "0"}, {"message", refusal.message}}}};
}

} // namespace

Service::Service(Options options) : options_(std::move(options)) {
    if (options_.now.isValid())
        store_.clock().set(options_.now);
    Subject::serve_all(api_);
    serve_control_path();
    // Store::load fills only the tables declared by now; one declared later would not get its rows
    // back.
    if (!options_.state_file.isEmpty())
        store_.load(options_.state_file);
    Subject::populate_all(store_, options_.fleet);
    keep_state();
}

Response Service::answer(const Request& request) {
    Outcome outcome = request.path.startsWith("control/") ? obey(request) : serve(request);
    if (!outcome.json.isUndefined())
        outcome.response.body = written(outcome.json);
    return outcome.response;
}

Service::Outcome Service::serve(const Request& request) {
    std::unique_lock lock(mutex_);
    const QStringList records = record_names(request.body, store_.clock().now().date());
    // A tick of its own: every row changed before the request has an earlier mark, every row changed after it a later.
    const QString received_at =
        QDateTime::fromMSecsSinceEpoch(store_.clock().next_tick(), Qt::UTC).toString(to_the_millisecond);
    const qsizetype entry = journal_.add(request, records, received_at);
    Outcome outcome = meet_fault(request, records, entry, lock);
    // This takes the mutex itself, so a thread that already holds it must not call it. It keeps
    // the entry's number, not a reference, because the journal may be cleared in the meantime.
    outcome.response.on_delivery = [this, entry](bool delivered) {
        const std::lock_guard guard(mutex_);
        journal_.note_delivery(entry, delivered);
    };
    return outcome;
}

Service::Outcome Service::meet_fault(const Request& request, const QStringList& records, qsizetype entry,
                                     std::unique_lock<std::mutex>& lock) {
    const std::optional<Fault> fault = faults_.meet(request.path, records);
    if (!fault)
        return apply(request, entry);

    switch (fault->kind) {
    case Fault::Kind::fail: return {.response = {.body = "Internal Server Error", .status = 500}};
    case Fault::Kind::refuse: return {error_object({fault->code, fault->text})};
    case Fault::Kind::answer: return {.response = {.body = fault->text.toUtf8()}};
    // The answer is thrown away but the change stays, so the client sees the same as with
    // drop_before while the store has moved on.
    case Fault::Kind::drop_after: apply(request, entry); [[fallthrough]];
    case Fault::Kind::drop_before: return {.response = {.dropped = true}};
    case Fault::Kind::delay:
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(fault->milliseconds));
        lock.lock();
        return apply(request, entry);
    case Fault::Kind::hold: wait_for_release(lock); return apply(request, entry);
    case Fault::Kind::hold_answer: {
        // The answer is worked out before the wait, so it does not show what other requests change
        // during it.
        Outcome outcome = apply(request, entry);
        wait_for_release(lock);
        return outcome;
    }
    }
    Q_UNREACHABLE();
}

Service::Outcome Service::apply(const Request& request, qsizetype entry) {
    try {
        const Api::Route& route = api_.route(request.path);
        check_headers(request);
        if (route.access == Access::registered_device)
            check_device(request, store_);
        // The body is parsed only once route, headers and device have passed, so a request with
        // several faults is refused for the first of them.
        const QJsonValue answer = route.endpoint({store_, parsed(request.body)});
        journal_.note_applied(entry);
        keep_state();
        return {answer};
    } catch (const Refusal& refusal) {
        const QString reason = refusal.code + " " + refusal.message;
        journal_.note_refusal(entry, reason);
        qInfo("The back end refused %s: %s", qPrintable(request.path), qPrintable(reason));
        return {error_object(refusal)};
    }
}

Service::Outcome Service::obey(const Request& request) {
    // The control endpoints use the journal and the hold counters under this lock and must not
    // take it again.
    const std::lock_guard lock(mutex_);
    try {
        const QJsonValue answer = control_.route(request.path).endpoint({store_, parsed(request.body)});
        keep_state();
        return {QJsonObject{{"result", answer}}};
    } catch (const Refusal& refusal) {
        return {error_object(refusal)};
    }
}

void Service::wait_for_release(std::unique_lock<std::mutex>& lock) {
    ++held_;
    // A count serves better than a flag: with releases_ at 2, the order that makes it 3 frees this
    // request, while one that starts to wait afterwards remembers 3 and stays for the next order.
    released_.wait(lock, [this, before = releases_] { return releases_ != before; });
}

void Service::keep_state() {
    // Each save writes all the tables, so it is skipped when nothing was written to them since the
    // last one.
    if (options_.state_file.isEmpty() || store_.revision() == saved_revision_)
        return;
    store_.save(options_.state_file);
    saved_revision_ = store_.revision();
}
