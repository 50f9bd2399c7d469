#include "core/numbers.h"

#include "core/words.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>

namespace Data_Tools {
namespace {

constexpr std::array byte_units{" B", " KB", " MB", " GB", " TB"};

std::optional<float> to_float(const QString& text) {
    bool is_number = false;
    const float value = StringFloat_To_StringWrite(text).toFloat(&is_number);
    return is_number && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString in_culture(QString number) {
    return number.replace(u'.', decimal_separator());
}

bool is_nothing(const QString& number) {
    return number.isEmpty() || number == "0";
}

} // namespace

QChar decimal_separator() {
    return LocalizationManager::is_spanish() ? u',' : u'.';
}

QString float_text(float value) {
    return QString::number(value, 'G', 7);
}

QString String_To_StringFloat(const QString& num) {
    const QStringList pieces = num.split(u'.');
    if (pieces.size() < 2)
        return num;
    return pieces[0].isEmpty() ? "0." + pieces[1] : pieces[0] + "." + pieces[1].left(2);
}

QString StringFloat_To_String(const QString& num) {
    const QStringList pieces = num.split(u'.');
    if (pieces.size() < 2)
        return num;
    return (pieces[0].isEmpty() ? "0" : pieces[0]) + "," + pieces[1];
}

QString StringFloat_To_StringWrite(QString num) {
    return num.replace(u',', u'.');
}

QString shown_number(const QString& stored) {
    static const QRegularExpression number(R"(^\s*[+-]?\d*\.\d+\s*$)");
    return number.match(stored).hasMatch() ? in_culture(stored) : stored;
}

std::optional<QString> HourMin_To_DecimalHour(const QString& h, const QString& m) {
    const auto minutes = m.isEmpty() ? 0.0f : to_float(m);
    if (!minutes)
        return std::nullopt;

    // Sixty minutes or more are whole hours, and belong in front of the point.
    const int carried = int(std::clamp(*minutes / 60, 0.0f, 1e6f));
    const QString hours = carried > 0 ? QString::number(qint64(h.toInt()) + carried) : h;
    const QString fraction = float_text((*minutes - 60.0f * float(carried)) / 60).section(u'.', 1);
    if (fraction.isEmpty())
        return is_nothing(hours) ? "0" : hours;
    return (is_nothing(hours) ? "" : hours) + "." + fraction;
}

std::optional<Hours_And_Minutes> DecimalHour_To_HourMin(const QString& duration, QChar type) {
    const QStringList pieces = duration.split(type);
    if (pieces.size() < 2)
        return Hours_And_Minutes{duration, "0"};
    const auto fraction = to_float("0." + pieces[1]);
    if (!fraction)
        return std::nullopt;

    // Seven digits cannot hold a sixtieth: unrounded, 8 minutes would come back as 7.999998.
    const QString minutes = float_text(std::round(*fraction * 60 * 10000) / 10000);
    if (pieces[0].isEmpty())
        return Hours_And_Minutes{"0", minutes.section(u'.', 0, 0)};
    return Hours_And_Minutes{pieces[0], in_culture(minutes)};
}

int takeNDigits(int number, int N) {
    return QString::number(std::abs(qint64(number))).left(N).toInt();
}

QString Get_Formated_Data_From_Bytes(qint64 bytes) {
    size_t unit = 0;
    for (; bytes >= 1024 && unit + 1 < byte_units.size(); ++unit)
        bytes /= 1024;
    return QString::number(bytes) + byte_units[unit];
}

QString Get_Bytes_Correct_String(quint64 bytes) {
    constexpr size_t gigabytes = 3;
    size_t unit = 0;
    float value = float(bytes);
    for (; bytes >= 1024 && unit < gigabytes; ++unit) {
        bytes /= 1024;
        value /= 1024;
    }
    return in_culture(float_text(std::round(value * 100) / 100)) + byte_units[unit];
}

} // namespace Data_Tools
