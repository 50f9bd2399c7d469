#include "journeys/main_road/record_check.h"

#include <set>

using nlohmann::json;

namespace Record_Check {
namespace {

QString shown(const json& value) {
    return QString::fromStdString(value.dump()).left(120);
}

/// As text: a string as it is, a number without a needless ".0", a flag as "1" or "0", null as empty.
QString as_text(const json& value) {
    if (value.is_string())
        return value.get<QString>();
    if (value.is_boolean())
        return value.get<bool>() ? "1" : "0";
    if (value.is_number_float() && value.get<double>() == double(qint64(value.get<double>())))
        return QString::number(qint64(value.get<double>()));
    if (value.is_number())
        return QString::fromStdString(value.dump());
    return value.is_null() ? QString() : QString::fromStdString(value.dump());
}

bool same(const json& value, const json& expected) {
    if (value == expected)
        return true;
    if (value.is_structured() || expected.is_structured()) {
        // A list or object sent as its JSON text.
        const auto parsed = [](const json& side) {
            return side.is_string() ? json::parse(side.get<std::string>(), nullptr, false) : side;
        };
        return parsed(value) == parsed(expected);
    }
    return as_text(value) == as_text(expected);
}

std::map<QString, QDateTime>& taps() {
    static std::map<QString, QDateTime> all;
    return all;
}

QDateTime& day_start() {
    static QDateTime start = QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);
    return start;
}

QDateTime parsed(const QString& text, const QString& format, const QTimeZone& zone) {
    QDateTime moment = QDateTime::fromString(text, format);
    if (!moment.isValid())
        return {};
    moment.setTimeZone(zone);
    return moment;
}

} // namespace

Expected& Expected::is(const char* field, const json& value) {
    fields_[field] = [value](const json& actual) {
        return same(actual, value) ? QString() : "sent " + shown(actual) + ", expected " + shown(value);
    };
    return *this;
}

Expected& Expected::by(const char* field, Rule rule) {
    fields_[field] = std::move(rule);
    return *this;
}

Expected& Expected::all(const json& object) {
    for (const auto& [field, value] : object.items())
        is(field.c_str(), value);
    return *this;
}

QStringList differences(const QString& what, const Expected& expected, const json& actual,
                        const std::vector<Left_Out>& left_out) {
    QStringList found;
    if (!actual.is_object())
        return {what + ": not on the server"};
    std::set<std::string> passed;
    for (const Left_Out& field : left_out)
        passed.insert(field.field);
    for (const auto& [field, rule] : expected.fields()) {
        if (!actual.contains(field)) {
            found << what + ": " + QString::fromStdString(field) + " missing";
            continue;
        }
        if (const QString wrong = rule(actual[field]); !wrong.isEmpty())
            found << what + ": " + QString::fromStdString(field) + " " + wrong;
    }
    for (const auto& [field, value] : actual.items())
        if (!expected.fields().contains(field) && !passed.contains(field))
            found << what + ": " + QString::fromStdString(field) + ", a field nobody listed, " + shown(value);
    return found;
}

Rule moment(std::optional<QDateTime> tapped, const QString& format, const QTimeZone& zone) {
    return [=](const json& value) -> QString {
        const QDateTime sent = parsed(as_text(value), format, zone);
        if (!sent.isValid())
            return "sent " + shown(value) + ", not a moment written " + format;
        if (tapped && std::abs(sent.secsTo(*tapped)) > 60)
            return "sent " + shown(value) + ", not within the minute of her tap at " +
                   tapped->toTimeZone(zone).toString(format) + " (" + zone.id() + ")";
        if (sent < day_start().addSecs(-60) || sent > day_start().addSecs(12 * 3600))
            return "sent " + shown(value) + ", not on the day of the journey";
        return {};
    };
}

Rule after(const QDateTime& earliest, const QString& format, const QTimeZone& zone) {
    const Rule on_the_day = moment(std::nullopt, format, zone);
    return [=](const json& value) -> QString {
        if (QString wrong = on_the_day(value); !wrong.isEmpty())
            return wrong;
        if (earliest.isValid() && parsed(as_text(value), format, zone) < earliest)
            return "sent " + shown(value) + ", before " + earliest.toTimeZone(zone).toString(format);
        return {};
    };
}

Rule names(const std::function<std::optional<json>(const QString& key)>& find, const char* member, const json& value) {
    const std::string name = member;
    return [=](const json& key) -> QString {
        if (as_text(key).isEmpty())
            return "empty";
        const std::optional<json> row = find(as_text(key));
        if (!row)
            return "sent " + shown(key) + ", which names nothing";
        if (!row->contains(name) || !same((*row)[name], value))
            return "sent " + shown(key) + ", which names another " + QString::fromStdString(name) + ", " +
                   shown(row->value(name, json())) + " for " + shown(value);
        return {};
    };
}

Rule present() {
    return [](const json& value) { return as_text(value).isEmpty() ? QString("empty") : QString(); };
}

Rule one_of(const std::vector<json>& values) {
    return [=](const json& value) {
        return std::ranges::any_of(values, [&](const json& one) { return same(value, one); })
                   ? QString()
                   : "sent " + shown(value) + ", none of those expected";
    };
}

QTimeZone local() {
    return QTimeZone("Europe/Madrid");
}

void tapped(const QString& what, Journey& app) {
    taps()[what] = app.device.clock().now_utc();
}

std::optional<QDateTime> tap(const QString& what) {
    const auto found = taps().find(what);
    return found == taps().end() ? std::nullopt : std::optional(found->second);
}

void begin_day(const QDateTime& now) {
    day_start() = now;
}

void forget_taps() {
    taps().clear();
}

} // namespace Record_Check
