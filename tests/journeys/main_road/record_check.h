#pragma once

#include "support/backend/json.h"
#include "support/backend/test_backend.h"
#include "support/journey/journey.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <map>
#include <optional>

/// A record that reached the server, compared whole with the one expected from what she did: each field of the
/// server's row is expected, by value or by rule, or left out by name with the reason; any other is a field that
/// nobody listed, and fails as much as a wrong value does. So a field added to a body later is compared too.
namespace Record_Check {

/// How the server's bodies write a moment: to the second, or to the millisecond.
inline const QString seconds = "yyyy-MM-dd HH:mm:ss";
inline const QString milliseconds = "yyyy-MM-dd HH:mm:ss.zzz";
inline const QTimeZone utc = QTimeZone::utc();
/// Her name as the server's people know her.
inline const QString her_name = "Lucía Ferrer";

/// A member of a row as text: a string as it is, null or none as empty, anything else as its JSON.
QString text(const nlohmann::json& row, const char* member);
/// A value as it stands in a message, cut short.
QString shown(const nlohmann::json& value);
/// The rows of the table whose member has that value.
std::vector<nlohmann::json> where(Test_Backend& backend, const QString& table, const char* member,
                                  const QString& value);
/// The first row of the table whose member has that value.
std::function<std::optional<nlohmann::json>(const QString&)> finder(Test_Backend& backend, const QString& table,
                                                                    const char* member);

/// Empty when the value holds, or else what is wrong with it.
using Rule = std::function<QString(const nlohmann::json& value)>;

/// A field that the comparison leaves out, and why.
struct Left_Out {
    const char* field;
    const char* why;
};

/// What a record should hold: each field by its value or by a rule.
class Expected {
public:
    /// The same JSON value: a number however it is written, but never its text, a flag never 1 or "1", null never "".
    /// A list or object may come as its JSON text.
    Expected& is(const char* field, const nlohmann::json& value);
    Expected& by(const char* field, Rule rule);

    const std::map<std::string, Rule>& fields() const { return fields_; }

private:
    std::map<std::string, Rule> fields_;
};

/// "what: field: ..." for each field that differs, lacks, or that nobody listed.
QStringList differences(const QString& what, const Expected& expected, const nlohmann::json& actual,
                        const std::vector<Left_Out>& left_out);

/// A record inside another, or a body: each member expected, and those left out.
struct Shape {
    Expected expected;
    std::vector<Left_Out> left_out;
};
/// A list or object as it came, or as JSON read from its text, which is how some members carry them.
nlohmann::json structured(const nlohmann::json& value);
/// An object, or its JSON text, compared whole, its members named under the member that holds it.
Rule whole(const Shape& shape);
/// A list, or its JSON text, each element of it a record compared whole.
Rule each(const std::function<Shape(const nlohmann::json& element)>& shape);

/// The moments of her taps of one name, by the device's clock.
using Taps = std::vector<QDateTime>;

/// A request as it left the device: the moment that it left, and the earliest at which it was made. Its client sends
/// six at a time, so one that left beside five others under way may have waited for its turn since the client filled.
struct Sent {
    QDateTime made;
    QDateTime left;
};
using Sends = std::vector<Sent>;
/// Each request to that path that left the device, in every run, as they left.
Sends sends(const QString& path);

/// The moment of one of the taps that may have made it, written so, in that zone: the tap's text, or the tap's whole
/// second where the device keeps whole seconds. With no tap, nothing passes.
Rule moment(const Taps& tapped, const QString& format, const QTimeZone& zone);
/// Likewise, of one of these sends as it left; or, for one that may have waited for its turn, from its making to its
/// leaving.
Rule moment(const Sends& made, const QString& format, const QTimeZone& zone);
/// A key that the server made: not empty, and naming a row of that table whose member has that value.
Rule names(const std::function<std::optional<nlohmann::json>(const QString& key)>& find, const char* member,
           const nlohmann::json& value);
/// Her picture, or what is wrong with the one sent: another size, or its pixels further from hers than the device's own
/// JPEG takes them (empty when alike).
QString unlike(const QImage& sent, const QImage& hers);
/// A picture, in Base64, like hers.
Rule picture_of(const QImage& hers);
/// A picture, in Base64, of the stroke that she draws on a signature pad, and of nothing else.
Rule her_signature();
/// Anything but empty or null.
Rule present();
/// One of these.
Rule one_of(const std::vector<nlohmann::json>& values);
/// The same addresses, in any order, each once. In a text, as the server reads it: an address that holds the
/// separator is read as several.
Rule addresses(QStringList expected, const QString& separator);

/// The device's zone, and UTC.
QTimeZone local();

/// When she made each thing of her day, by the device's clock: kept by the tasks as she taps.
void tapped(const QString& what, Journey& app);
/// A moment that a tap made earlier, noted as one of that name.
void tapped(const QString& what, const QDateTime& at);
/// Her last tap of that name in this run, and each of an earlier run that was stopped: a record that such a run stored
/// from any of its taps keeps that moment.
Taps tap(const QString& what);
/// Each of her taps of that name, in every run.
Taps every_tap(const QString& what);
/// What follows `beginning` in the names of her taps that begin so, in every run: for a tap that names what it acted
/// on.
QStringList tapped_after(const QString& beginning);
/// For a day played in one process after another: the taps of the earlier runs are read from the file, and each tap of
/// this run is written to it as it comes, before the tap that it notes, so that a stop loses none.
void keep_taps_in(const QString& file);
/// For a new play of the road.
void forget_taps();

} // namespace Record_Check
