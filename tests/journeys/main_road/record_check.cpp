#include "journeys/main_road/record_check.h"

#include <QFile>
#include <QSaveFile>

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

/// By run, the earlier first, and by name, each tap in order.
using Runs = std::vector<std::map<QString, Taps>>;

Runs& runs() {
    static Runs all(1);
    return all;
}

QString& kept_in() {
    static QString file;
    return file;
}

void keep() {
    if (kept_in().isEmpty())
        return;
    json saved = json::array();
    for (const auto& run : runs()) {
        json names = json::object();
        for (const auto& [what, moments] : run)
            for (const QDateTime& moment : moments)
                names[what.toStdString()].push_back(moment.toString(Qt::ISODateWithMs).toStdString());
        saved.push_back(names);
    }
    QSaveFile file(kept_in());
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(saved.dump())) < 0 || !file.commit())
        throw std::runtime_error("Cannot keep the taps in " + kept_in().toStdString());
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

namespace {

json structured(const json& value) {
    return value.is_string() ? json::parse(value.get<std::string>(), nullptr, false) : value;
}

} // namespace

Rule whole(const Shape& shape) {
    return [=](const json& value) -> QString {
        const json object = structured(value);
        if (!object.is_object())
            return "sent " + shown(value) + ", not an object";
        return differences({}, shape.expected, object, shape.left_out).join("; ");
    };
}

Rule each(const std::function<Shape(const json& element)>& shape) {
    return [=](const json& value) -> QString {
        const json list = structured(value);
        if (!list.is_array())
            return "sent " + shown(value) + ", not a list";
        QStringList wrong;
        for (size_t at = 0; at < list.size(); ++at) {
            const Shape element = shape(list[at]);
            wrong += differences(QString("[%1]").arg(at), element.expected, list[at], element.left_out);
        }
        return wrong.join("; ");
    };
}

Rule moment(const Taps& tapped, const QString& format, const QTimeZone& zone) {
    return [=](const json& value) -> QString {
        const QDateTime sent = parsed(as_text(value), format, zone);
        if (!sent.isValid())
            return "sent " + shown(value) + ", not a moment written " + format;
        const auto near = [&](const QDateTime& tap) { return std::abs(sent.secsTo(tap)) <= 60; };
        if (!tapped.empty() && std::ranges::none_of(tapped, near)) {
            QStringList taps;
            for (const QDateTime& tap : tapped)
                taps << tap.toTimeZone(zone).toString(format);
            return "sent " + shown(value) + ", not within the minute of her tap at " + taps.join(" or ") + " (" +
                   zone.id() + ")";
        }
        if (sent < day_start().addSecs(-60) || sent > day_start().addSecs(12 * 3600))
            return "sent " + shown(value) + ", not on the day of the journey";
        return {};
    };
}

Rule after(const QDateTime& earliest, const QString& format, const QTimeZone& zone) {
    const Rule on_the_day = moment({}, format, zone);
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

Rule addresses(QStringList expected, const QString& separator) {
    expected.removeAll(QString());
    expected.sort();
    QStringList as_read = expected.join(separator).split(separator);
    as_read.sort();
    return [=](const json& value) -> QString {
        QStringList sent;
        if (value.is_array())
            for (const json& address : value)
                sent << (address.is_string() ? address.get<QString>() : QString::fromStdString(address.dump()));
        else
            sent = (value.is_string() ? value.get<QString>() : QString()).split(separator);
        sent.sort();
        return sent == (value.is_array() ? expected : as_read)
                   ? QString()
                   : "sent " + QString::fromStdString(value.dump()) + ", not " + expected.join(separator);
    };
}

QTimeZone local() {
    return QTimeZone("Europe/Madrid");
}

void tapped(const QString& what, Journey& app) {
    runs().back()[what].push_back(app.device.clock().now_utc());
    keep();
}

Taps tap(const QString& what) {
    Taps taps;
    for (const auto& run : runs())
        if (const auto found = run.find(what); found != run.end()) {
            if (&run == &runs().back())
                taps.push_back(found->second.back());
            else
                taps.insert(taps.end(), found->second.begin(), found->second.end());
        }
    return taps;
}

Taps every_tap(const QString& what) {
    Taps all;
    for (const auto& run : runs())
        if (const auto found = run.find(what); found != run.end())
            all.insert(all.end(), found->second.begin(), found->second.end());
    return all;
}

QStringList tapped_after(const QString& beginning) {
    QStringList found;
    for (const auto& run : runs())
        for (const auto& [what, moments] : run)
            if (what.startsWith(beginning) && !found.contains(what.mid(beginning.size())))
                found << what.mid(beginning.size());
    return found;
}

void keep_taps_in(const QString& file) {
    runs().clear();
    kept_in() = file;
    QFile saved(file);
    if (saved.open(QIODevice::ReadOnly)) {
        const QByteArray text = saved.readAll();
        for (const json& run : json::parse(text.begin(), text.end())) {
            auto& names = runs().emplace_back();
            for (const auto& [what, moments] : run.items())
                for (const json& moment : moments)
                    names[QString::fromStdString(what)].push_back(
                        QDateTime::fromString(moment.get<QString>(), Qt::ISODateWithMs));
        }
    }
    runs().emplace_back();
    keep();
}

void begin_day(const QDateTime& now) {
    day_start() = now;
}

void forget_taps() {
    runs().assign(1, {});
    kept_in().clear();
}

} // namespace Record_Check
