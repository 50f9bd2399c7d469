#pragma once

#include <QString>

#include <optional>

/// Numbers as text. They are stored and sent with a point; "the culture" is that of the current
/// language, with a comma in Spanish.
namespace Data_Tools {

QChar decimal_separator();
/// At most seven significant digits, with a point: all that a quantity or a duration keeps.
QString float_text(float value);

/// Cuts to two decimals: ".5" gives "0.5" and "2.339" gives "2.33".
QString String_To_StringFloat(const QString& num);
/// The form that is shown: "2.5" gives "2,5".
QString StringFloat_To_String(const QString& num);
/// The form that is stored: "2,5" gives "2.5".
QString StringFloat_To_StringWrite(QString num);
/// A stored number as it is shown, in the culture: "0.6" gives "0,6" in Spanish and stays "0.6" in English. A text
/// that is not a number with a point, such as "N/A" or "1.2.3", is shown as it is.
QString shown_number(const QString& stored);

struct Hours_And_Minutes {
    QString hours;
    QString minutes;

    bool operator==(const Hours_And_Minutes&) const = default;
};

/// "2" and "30" give "2.5"; below one hour there is no leading zero. None when `m` is no number.
std::optional<QString> HourMin_To_DecimalHour(const QString& h, const QString& m);
/// "2.5" gives "2" and "30", `type` being the separator. None when the fraction is no number.
std::optional<Hours_And_Minutes> DecimalHour_To_HourMin(const QString& duration, QChar type);

/// The first `N` digits of the number, without its sign.
int takeNDigits(int number, int N);

/// In whole units: 1536 gives "1 KB".
QString Get_Formated_Data_From_Bytes(qint64 bytes);
/// With up to two decimals, in the culture: 1536 gives "1,5 KB" in Spanish.
QString Get_Bytes_Correct_String(quint64 bytes);

} // namespace Data_Tools
