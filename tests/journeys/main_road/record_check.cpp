/*
 * Judges JSON records by rules, functions that return empty text when a value holds and a
 * complaint when it does not. A record is walked both ways, from the expected fields to the sent
 * ones and back, and rules for nested objects and lists reuse that same walk. Rules about time
 * rest on a process-wide list of runs, each holding named moments; the last run is the current one
 * and takes every new note. An event filter adds the moments at which requests leave, and is
 * installed only by `keep_taps_in` or `forget_taps`, so one of them must run before the first
 * request that matters.
 */
#include "journeys/main_road/record_check.h"

#include "journeys/main_road/checklist_verdict.h"

#include "net/transfer/one_shot_body.h"
#include "platform/device.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkReply>
#include <QSaveFile>

#include <set>

using nlohmann::json;

namespace Record_Check {

// A row that is no object, lacks the member or holds null gives the same empty text, so `where`
// with an empty value finds those rows too. Unlike `as_text` below, a flag comes out as "true" and
// 5.0 as "5.0".
QString text(const json& row, const char* member) {
    if (!row.is_object() || !row.contains(member) || row[member].is_null())
        return {};
    if (row[member].is_string())
        return row[member].get<QString>();
    return QString::fromStdString(row[member].dump());
}

// Dumped as JSON, so a text keeps its quotes and a message can tell "5" from 5.
QString shown(const json& value) {
    return QString::fromStdString(value.dump()).left(120);
}

std::vector<json> where(Test_Backend& backend, const QString& table, const char* member, const QString& value) {
    std::vector<json> rows = backend.rows(table);
    std::erase_if(rows, [&](const json& row) { return text(row, member) != value; });
    return rows;
}

std::function<std::optional<json>(const QString&)> finder(Test_Backend& backend, const QString& table,
                                                          const char* member) {
    // The table is read at each call, so rows that arrive after the finder is made are found. The
    // backend is held by reference and `member` as a bare pointer: both must outlive the finder.
    return [&backend, table, member](const QString& value) -> std::optional<json> {
        const std::vector<json> found = where(backend, table, member, value);
        return found.empty() ? std::nullopt : std::optional(found.front());
    };
}

namespace {

/// As text: a string as it is, a number without a needless ".0", a flag as "1" or "0", null as empty.
QString as_text(const json& value) {
    if (value.is_string())
        return value.get<QString>();
    if (value.is_boolean())
        return value.get<bool>() ? "1" : "0";
    // 3.0 becomes "3", while 3.5 is not equal to its whole part and falls through to its JSON,
    // "3.5".
    if (value.is_number_float() && value.get<double>() == double(qint64(value.get<double>())))
        return QString::number(qint64(value.get<double>()));
    if (value.is_number())
        return QString::fromStdString(value.dump());
    return value.is_null() ? QString() : QString::fromStdString(value.dump());
}

/// The same JSON value: a number equals the same number however it is written, but not its text, nor a flag; null is
/// not "". A list or object may be sent as its JSON text, which is how some members carry them.
bool same(const json& value, const json& expected) {
    if (value == expected)
        return true;
    // Only the sent side is parsed, and only where a list or object is expected. Parsing without
    // exceptions turns malformed text into a discarded value, which equals no list or object, so
    // it simply differs.
    if (expected.is_structured() && value.is_string())
        return json::parse(value.get<std::string>(), nullptr, false) == expected;
    return false;
}

/// By run, the earlier first, and by name, each tap in order.
using Runs = std::vector<std::map<QString, Taps>>;

Runs& runs() {
    // Starts with one empty run, because the notes go to `runs().back()`, which needs a run to
    // exist.
    static Runs all(1);
    return all;
}

QString& kept_in() {
    static QString file;
    return file;
}

// Writes all runs anew at each note. A run without taps is saved as {}, so it keeps its place
// among the runs when read back.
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
    // QSaveFile writes beside the target and replaces it only on commit, so a process stopped
    // midway leaves the previous file whole.
    QSaveFile file(kept_in());
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(saved.dump())) < 0 || !file.commit())
        throw std::runtime_error("Cannot keep the taps in " + kept_in().toStdString());
}

/// Notes each request as it leaves the device, when the application hands its body to the network: the moment by
/// the device's clock, which stands still while the application runs between the test's moves.
class Send_Watch : public QObject {
public:
    // A filter on the application object sees the events of the other objects in its thread, so
    // the application must exist before this is constructed.
    Send_Watch() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends this event synchronously while the child gets its parent. The dynamic_cast
        // therefore succeeds only for a body that is parented once fully constructed; one passing
        // its parent to the QObject constructor would not yet be recognised.
        if (event->type() == QEvent::ChildAdded)
            if (auto* reply = qobject_cast<QNetworkReply*>(watched);
                reply && dynamic_cast<One_Shot_Body*>(static_cast<QChildEvent*>(event)->child()))
                note(*reply);
        // The event is only observed and must still reach its receiver.
        return false;
    }

private:
    void note(const QNetworkReply& reply) {
        const QDateTime now = device().clock().now_utc();
        QObject* client = reply.parent();
        // Counts the replies under the same client, less this one. A reply without a parent counts
        // as having no others.
        const qsizetype others =
            client ? client->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly).size() - 1 : 0;
        // Its client sends six at a time: beside five others, not yet let go, it may have waited since the client
        // filled, which a send beside fewer ends.
        QDateTime& since = filled_since_[client];
        // Suppose a send at 10:00:00 leaves beside five others: the client counts as filled since
        // then. Another at 10:00:30, still beside five, is noted as made at 10:00:00 and sent at
        // 10:00:30. One beside two others clears the mark, and its two moments are equal.
        if (others < 5)
            since = {};
        else if (!since.isValid())
            since = now;
        // Drops the leading slash, so "/kel/x" is noted as "kel/x", the form in which `sends` is
        // asked for a path.
        const QString path = reply.url().path().mid(1);
        // Goes in before `tapped`, which saves the file, so both moments of a request are saved
        // together. `sends` pairs the two lists by position and relies on each request adding one
        // to both.
        runs().back()["made " + path].push_back(others < 5 ? now : since);
        tapped("sent " + path, now);
    }

    std::map<const QObject*, QDateTime> filled_since_;
};

void watch_the_sends() {
    // Made once however often this is called; a second filter would note each request twice.
    static const Send_Watch* const watch = new Send_Watch;
    (void)watch;
}

QDateTime parsed(const QString& text, const QString& format, const QTimeZone& zone) {
    QDateTime moment = QDateTime::fromString(text, format);
    if (!moment.isValid())
        return {};
    // Changes the zone but keeps the clock reading: "12:00:00" for a zone two hours ahead of UTC
    // becomes 10:00 UTC, whatever the zone of the machine.
    moment.setTimeZone(zone);
    return moment;
}

} // namespace

Expected& Expected::is(const char* field, const json& value) {
    // The expected value is copied into the rule. A second call for the same field, here or in
    // `by`, replaces the first.
    fields_[field] = [value](const json& actual) {
        return same(actual, value) ? QString() : "sent " + shown(actual) + ", expected " + shown(value);
    };
    return *this;
}

Expected& Expected::by(const char* field, Rule rule) {
    fields_[field] = std::move(rule);
    return *this;
}

QStringList differences(const QString& what, const Expected& expected, const json& actual,
                        const std::vector<Left_Out>& left_out) {
    QStringList found;
    if (!actual.is_object())
        return {what + ": not on the server"};
    std::set<std::string> passed;
    // Consulted only for fields that nobody expected: a field both expected and left out is still
    // judged, and a left-out field may be absent.
    for (const Left_Out& field : left_out)
        passed.insert(field.field);
    for (const auto& [field, rule] : expected.fields()) {
        // Must come before the rule, since reading an absent key of a const JSON object is
        // undefined.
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

json structured(const json& value) {
    // Text that is not JSON yields a discarded value, neither object nor list, which `whole` and
    // `each` then report as such.
    return value.is_string() ? json::parse(value.get<std::string>(), nullptr, false) : value;
}

Rule whole(const Shape& shape) {
    return [=](const json& value) -> QString {
        const json object = structured(value);
        if (!object.is_object())
            return "sent " + shown(value) + ", not an object";
        // No complaints join to empty text, which is how a rule passes.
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
            // The shape is asked for each element, so what is expected may depend on the element
            // itself. An empty list gives no complaint.
            const Shape element = shape(list[at]);
            wrong += differences(QString("[%1]").arg(at), element.expected, list[at], element.left_out);
        }
        return wrong.join("; ");
    };
}

Rule moment(const Taps& tapped, const QString& format, const QTimeZone& zone) {
    Sends at;
    for (const QDateTime& tap : tapped)
        at.push_back({tap, tap});
    return moment(at, format, zone);
}

Rule moment(const Sends& made, const QString& format, const QTimeZone& zone) {
    // The moments are copied when the rule is built; taps noted afterwards are unknown to it.
    return [=](const json& value) -> QString {
        const QString text = as_text(value);
        const QDateTime sent = parsed(text, format, zone);
        if (!sent.isValid())
            return "sent " + shown(value) + ", not a moment written " + format;
        const auto written = [&](const QDateTime& moment) { return moment.toTimeZone(zone).toString(format); };
        // Its text, or its whole second where the device keeps whole seconds; or within the span that may have made it.
        const auto by = [&](const Sent& one) {
            // Written to the millisecond, a tap at 12:00:05.730 accepts .730 and .000 but not
            // .500. A request made at 10:00:00.400 and left at 10:00:07.100 accepts anything from
            // 10:00:00.000 to 10:00:07.100; the lower end is the whole second because a text in
            // seconds has lost its fraction.
            const QDateTime whole = one.made.addMSecs(-one.made.time().msec());
            return text == written(one.left) || text == written(whole) ||
                   (one.made < one.left && sent >= whole && sent <= one.left);
        };
        if (std::ranges::any_of(made, by))
            return {};
        QStringList moments;
        for (const Sent& one : made)
            moments << (one.made == one.left ? "" : written(one.made) + " to ") + written(one.left);
        return "sent " + shown(value) + ", not the moment that made it, " +
               (moments.isEmpty() ? "none" : moments.join(" or ")) + " (" + zone.id() + ")";
    };
}

Rule names(const std::function<std::optional<json>(const QString& key)>& find, const char* member, const json& value) {
    // Copied, as the rule may outlive the caller's pointer.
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

QString unlike(const QImage& sent, const QImage& hers) {
    if (sent.isNull())
        return "not a picture";
    // Equal sizes are needed below, where both pictures are read at the same coordinates.
    if (sent.size() != hers.size())
        return QString("a picture of %1x%2, not %3x%4")
            .arg(sent.width())
            .arg(sent.height())
            .arg(hers.width())
            .arg(hers.height());
    // The device stores and sends her pictures as JPEG of quality 90. Measured on the day's pictures, that moves a
    // channel of a pixel by 0.97 at most on average over the picture, and by 7.6 at most on average over a square of
    // 8 by 8 pixels (a single pixel, on an edge, by up to 100): allowed, twice that. A picture with its colours
    // changed, or any part of it another, is far beyond.
    constexpr double mean_allowed = 2.0;
    constexpr double square_allowed = 15.0;
    constexpr int square = 8;
    const QImage a = sent.convertToFormat(QImage::Format_RGB32);
    const QImage b = hers.convertToFormat(QImage::Format_RGB32);
    const auto off = [&](int x, int y) {
        const QRgb left = a.pixel(x, y);
        const QRgb right = b.pixel(x, y);
        return std::abs(qRed(left) - qRed(right)) + std::abs(qGreen(left) - qGreen(right)) +
               std::abs(qBlue(left) - qBlue(right));
    };
    qint64 total = 0;
    double worst = 0;
    // Squares at the right and bottom edges may be smaller: a width of 20 gives columns of 8, 8
    // and 4. Hence the pixels are counted rather than taken as 64.
    for (int top = 0; top < a.height(); top += square)
        for (int left = 0; left < a.width(); left += square) {
            qint64 in_square = 0;
            int pixels = 0;
            for (int y = top; y < std::min(top + square, a.height()); ++y)
                for (int x = left; x < std::min(left + square, a.width()); ++x, ++pixels)
                    in_square += off(x, y);
            total += in_square;
            // Per channel: a full square whose differences sum to 2880 gives 2880 / (3 × 64) =
            // 15.0, which still passes. The worst square catches a local change that the mean
            // hides: one square off by 100 in a picture of 800 by 800 moves the mean by only 0.01.
            worst = std::max(worst, double(in_square) / (3.0 * pixels));
        }
    const double mean = double(total) / (3.0 * a.width() * a.height());
    if (mean > mean_allowed || worst > square_allowed)
        return QString("a picture of %1x%2 unlike hers: its pixels are %3 off on average and %4 in its worst square")
            .arg(a.width())
            .arg(a.height())
            .arg(mean, 0, 'f', 1)
            .arg(worst, 0, 'f', 1);
    return {};
}

namespace {

QImage decoded(const json& value) {
    // Bytes that are no readable picture give a null image, which `unlike` reports as not a
    // picture.
    return QImage::fromData(QByteArray::fromBase64(as_text(value).toLatin1()));
}

} // namespace

Rule picture_of(const QImage& hers) {
    return [=](const json& value) { return unlike(decoded(value), hers); };
}

Rule her_signature() {
    return [](const json& value) {
        return is_her_stroke(decoded(value)) ? QString() : QString("not the stroke that she drew");
    };
}

Rule present() {
    // Zero and false pass, being "0" as text, and so do an empty list and object; only null and ""
    // fail.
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
    // With ";" as separator, "a;b" and "c" are read back as three addresses, which a sent text
    // must match; a sent list is compared with the two. With nothing expected, this holds one
    // empty entry, just as splitting an empty text or a null does, so those agree.
    QStringList as_read = expected.join(separator).split(separator);
    as_read.sort();
    return [=](const json& value) -> QString {
        QStringList sent;
        if (value.is_array())
            for (const json& address : value)
                sent << (address.is_string() ? address.get<QString>() : QString::fromStdString(address.dump()));
        else
            sent = (value.is_string() ? value.get<QString>() : QString()).split(separator);
        // Sorting drops the order but keeps duplicates, so an address sent twice differs from one
        // expected once.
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
    tapped(what, app.device.clock().now_utc());
}

void tapped(const QString& what, const QDateTime& at) {
    // A name enters a run only together with a moment, so no stored list is empty; `tap` relies on
    // that when it takes the last.
    runs().back()[what].push_back(at);
    keep();
}

Taps tap(const QString& what) {
    Taps taps;
    for (const auto& run : runs())
        if (const auto found = run.find(what); found != run.end()) {
            // With 8:00 and 8:05 in an earlier run, and 9:00 and 9:10 in this one, the result is
            // 8:00, 8:05 and 9:10.
            if (&run == &runs().back())
                taps.push_back(found->second.back());
            else
                taps.insert(taps.end(), found->second.begin(), found->second.end());
        }
    return taps;
}

Sends sends(const QString& path) {
    const Taps made = every_tap("made " + path);
    const Taps left = every_tap("sent " + path);
    Sends all;
    for (size_t at = 0; at < made.size() && at < left.size(); ++at)
        all.push_back({made[at], left[at]});
    return all;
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
    watch_the_sends();
    // Leaves no run at all until the new one is added below, so nothing may be noted in between.
    runs().clear();
    kept_in() = file;
    QFile saved(file);
    // The earlier runs must be read before `keep` overwrites the file. A file that cannot be
    // opened means no earlier runs, while one with malformed JSON throws.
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
    // This process gets its own run, which makes those just read the earlier ones. Saving at once
    // records it even if it stops before its first tap, and shows immediately if the file cannot
    // be written.
    runs().emplace_back();
    keep();
}

void forget_taps() {
    watch_the_sends();
    // Leaves one empty run for the next note. The file keeps its contents; only its name is
    // forgotten, so later taps stay in memory.
    runs().assign(1, {});
    kept_in().clear();
}

} // namespace Record_Check
