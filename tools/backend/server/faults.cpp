/*
 * Keeps the planned faults in the order they were added and matches each request against them.
 */
#include "backend/server/faults.h"

#include "backend/state/refusal.h"

#include <QHash>

namespace {

Fault::Kind kind_named(const QString& name) {
    using enum Fault::Kind;
    static const QHash<QString, Fault::Kind> kinds{
        {"fail", fail},
        {"refuse", refuse},
        {"delay", delay},
        {"hold", hold},
        {"hold_answer", hold_answer},
        {"drop_before", drop_before},
        {"drop_after", drop_after},
        {"answer", answer},
    };
    if (!kinds.contains(name))
        throw not_found("fault " + name);
    return kinds[name];
}

} // namespace

void Faults::add(const Record& order) {
    const QJsonObject& json = order.json();
    const Fault fault{kind_named(order.text("kind")), json["code"].toString(), json["text"].toString(),
                      json["milliseconds"].toInt()};
    // Without "nth" and "times", the fault strikes once, at the next matching request.
    planned_.append(
        {fault, json["path"].toString(), json["record"].toString(), json["nth"].toInt(1), json["times"].toInt(1)});
}

std::optional<Fault> Faults::meet(const QString& path, const QStringList& records) {
    std::optional<Fault> met;
    for (Planned& planned : planned_) {
        if ((!planned.path.isEmpty() && planned.path != path) ||
            (!planned.record.isEmpty() && !records.contains(planned.record)))
            continue;
        // Every matching plan counts the request, even when another fault is met, so the loop has
        // no early exit.
        ++planned.seen;
        // With nth 2 and times 3, it strikes at the second, third and fourth matching requests.
        if (planned.seen >= planned.nth && (planned.times == 0 || planned.seen < planned.nth + planned.times))
            met = planned.fault;
    }
    return met;
}
