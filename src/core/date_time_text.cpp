// Reading and writing a Date_Time. Qt's own formats use other letters, and read into a time zone.
#include "core/date_time.h"
#include "core/words.h"

#include <QDate>
#include <QRegularExpression>

namespace {

/// A run of one format letter, or a piece of literal text.
struct Token {
    // Zero marks literal text, quoted or not; `text` is then what has to be matched or written.
    // The view points into the format, which must outlive the token.
    char16_t letter = 0;
    QStringView text;

    int width() const { return int(text.size()); }
};

/// Takes the first token off a format that is not empty.
Token take_token(QStringView& format) {
    const QChar first = format.front();
    if (first == u'\'') {
        const qsizetype closing = format.indexOf(u'\'', 1);
        // A quote without a partner runs to the end of the format. mid() then accepts a start past
        // the end and leaves the format empty, which sliced() does not allow.
        const qsizetype end = closing < 0 ? format.size() : closing;
        const Token quoted{.text = format.sliced(1, end - 1)};
        format = format.mid(end + 1);
        return quoted;
    }
    qsizetype length = 1;
    while (length < format.size() && format[length] == first)
        ++length;
    const bool is_letter = QStringView(u"yMdHmsfzK").contains(first);
    const Token token{.letter = is_letter ? first.unicode() : u'\0', .text = format.first(length)};
    format = format.sliced(length);
    return token;
}

int milliseconds_of(QStringView fraction) {
    // Digits after the point count from the left: "5" is 500 ms, "1234567" is cut to 123, and an
    // empty fraction is 0.
    return fraction.toString().leftJustified(3, u'0', true).toInt();
}

/// The parts of a date as a text gave them, not yet known to make one.
struct Fields {
    // A part that the format does not mention keeps its value from here, so a time alone falls on
    // 1 January of the year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    int offset_minutes = 0;

    std::optional<Date_Time> value() const {
        // The check has to come first, as the constructor takes its numbers unchecked. Subtracting
        // the offset leads to UTC: 14:00 at +120 minutes is 12:00.
        if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
            return std::nullopt;
        return Date_Time(year, month, day, hour, minute, second, millisecond) - std::chrono::minutes(offset_minutes);
    }
};

/// Takes the pieces of a date off the front of a text.
class Reader {
public:
    explicit Reader(QStringView text) : rest_(text) {}

    bool at_end() const { return rest_.isEmpty(); }

    // A failed read may already have taken characters off the text, so the caller has to give up
    // rather than try another token.
    bool read(const Token& token, Fields& fields) {
        const int width = token.width();
        switch (token.letter) {
        case u'y': return year(width, fields.year);
        // One letter takes one or two digits, two letters take exactly two: "d/M" reads both
        // "5/12" and "05/12", "dd/MM" only the second.
        case u'M': return number(width, 2, fields.month);
        case u'd': return number(width, 2, fields.day);
        case u'H': return number(width, 2, fields.hour);
        case u'm': return number(width, 2, fields.minute);
        case u's': return number(width, 2, fields.second);
        case u'f': return fraction(width, fields.millisecond);
        case u'z': return offset(fields.offset_minutes);
        // Here the offset may be absent at the end of the text; `offset_minutes` then stays 0, as
        // it does for Z.
        case u'K': return at_end() || literal(u"Z") || offset(fields.offset_minutes);
        default: return literal(token.text);
        }
    }

    /// "+02:00", "+0200" or "+2:00".
    bool offset(int& total_minutes) {
        const int sign = literal(u"+") ? 1 : literal(u"-") ? -1 : 0;
        int hours = 0;
        int minutes = 0;
        if (sign == 0 || !number(1, 2, hours))
            return false;
        // The colon may be missing, but the hours take two digits when they can: "+0200" is 120
        // minutes, while "+200" reads as 20 hours and then lacks a digit for the minutes.
        literal(u":");
        if (!number(2, 2, minutes))
            return false;
        total_minutes = sign * (hours * 60 + minutes);
        return hours <= 14 && minutes < 60;
    }

private:
    bool literal(QStringView text) {
        if (!rest_.startsWith(text))
            return false;
        rest_ = rest_.sliced(text.size());
        return true;
    }

    bool number(int fewest_digits, int most_digits, int& value) {
        int digits = 0;
        for (value = 0; digits < most_digits && !at_end() && rest_[0] >= u'0' && rest_[0] <= u'9'; ++digits) {
            value = value * 10 + rest_[0].digitValue();
            rest_ = rest_.sliced(1);
        }
        return digits >= fewest_digits;
    }

    bool year(int width, int& value) {
        if (!number(width, width, value))
            return false;
        // A two-digit year falls in 2000 to 2099: "99" is 2099.
        value += width == 2 ? 2000 : 0;
        return true;
    }

    bool fraction(int width, int& milliseconds) {
        // The digits are kept before number() moves past them, because its value loses leading
        // zeros: "05" is 50 ms, not 5.
        const QStringView digits = rest_.left(width);
        if (!number(width, width, milliseconds))
            return false;
        milliseconds = milliseconds_of(digits);
        return true;
    }

    QStringView rest_;
};

QString padded(int value, int width) {
    return QString::number(value).rightJustified(width, u'0');
}

QString written(const Date_Time& value, const Token& token) {
    const int width = token.width();
    switch (token.letter) {
    case u'y': return padded(width == 2 ? value.year() % 100 : value.year(), width);
    case u'M': return padded(value.month(), width);
    case u'd': return padded(value.day(), width);
    case u'H': return padded(value.hour(), width);
    case u'm': return padded(value.minute(), width);
    case u's': return padded(value.second(), width);
    // The three digits are extended or cut on the right, not rounded: 987 ms is "9" for f and
    // "9870000" for fffffff.
    case u'f': return padded(value.millisecond(), 3).leftJustified(width, u'0', true);
    case u'z': return "+00:00";
    case u'K': return "Z";
    default: return token.text.toString();
    }
}

} // namespace

namespace {

std::optional<Fields> fields_of(const QString& text, const QString& format) {
    Reader reader(text);
    Fields fields;
    for (QStringView rest = format; !rest.isEmpty();) {
        if (!reader.read(take_token(rest), fields))
            return std::nullopt;
    }
    // Text left over after the last token fails the match too.
    return reader.at_end() ? std::optional(fields) : std::nullopt;
}

} // namespace

std::optional<Date_Time> Date_Time::parse(const QString& text, const QString& format) {
    const auto fields = fields_of(text, format);
    return fields ? fields->value() : std::nullopt;
}

bool Date_Time::is_written_in(const QString& text, const QString& format) {
    return fields_of(text, format).has_value();
}

std::optional<Date_Time> Date_Time::parse_any(const QString& text) {
    static const QRegularExpression shape(
        R"(^\s*(\d{1,4})[-/.](\d{1,2})[-/.](\d{1,4}))"
        R"((?:[T ]+(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:[.,](\d+))?)?)?\s*(?:Z|([-+][\d:]+))?\s*$)");
    const QRegularExpressionMatch match = shape.match(text);
    const bool year_first = match.capturedLength(1) == 4;
    // A text that does not match the shape has captures of length 0, and so ends here as well.
    if (!year_first && match.capturedLength(3) != 4)
        return std::nullopt;

    // Groups that the text lacks convert to 0, so a date alone means midnight.
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    const bool day_first = !year_first && LocalizationManager::is_spanish();
    // "3/4/2024" is 3 April in Spanish and 4 March otherwise.
    Fields fields{.year = number(year_first ? 1 : 3),
                  .month = number(year_first || day_first ? 2 : 1),
                  .day = number(year_first ? 3 : (day_first ? 1 : 2)),
                  .hour = number(4),
                  .minute = number(5),
                  .second = number(6),
                  .millisecond = milliseconds_of(match.capturedView(7))};
    // Z is matched without being captured, so it leaves this reader empty and the offset 0.
    Reader offset(match.capturedView(8));
    if (!offset.at_end() && !offset.offset(fields.offset_minutes))
        return std::nullopt;
    return fields.value();
}

QString Date_Time::to_string(const QString& format) const {
    QString text;
    for (QStringView rest = format; !rest.isEmpty();)
        text += written(*this, take_token(rest));
    return text;
}
