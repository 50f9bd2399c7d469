/*
 * Turns date texts from one written form into another, with Date_Time as the step between: a text
 * is parsed with the format expected of it and written with the one needed. Failure travels as an
 * empty optional through text_of(), and the caller either passes it on or puts the 1900 date in
 * its place. The Set_ functions share given_date(), which treats an unreadable text and the 1900
 * marker alike. Spans are written without their whole days.
 */
#include "core/dates.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"

#include <cmath>

namespace {

// T and Z are not format letters, so both are written as they stand, and writing with this format
// does not shift the time.
const QString maximo_format = "yyyy-MM-ddTHH:mm:ssZ";
const QString maximo_missing_date = "1900-01-01T00:00:00";

std::optional<QString> text_of(std::optional<Date_Time> date, const QString& format) {
    return date ? std::optional(date->to_string(format)) : std::nullopt;
}

std::optional<QString> field_as(const QString& field_text, const QString& format) {
    if (field_text.trimmed().isEmpty())
        return "";
    return text_of(Date_Time::parse(field_text, Shared::Date_Format()), format);
}

std::optional<Date_Time> given_date(const QString& datetime) {
    const auto date = Date_Time::parse(datetime, Shared::time_Format_ES);
    return date == Date_Time::missing() ? std::nullopt : date;
}

std::chrono::hh_mm_ss<Date_Time::Span> without_days(Date_Time::Span span) {
    return std::chrono::hh_mm_ss(span % std::chrono::days(1));
}

} // namespace

namespace Date_Tools {

std::optional<Date_Time> SQL_String_To_DateTime(const QString& date) {
    return Date_Time::parse(date, App_Config::DB_DATETIME_SERVER_FORMAT_2);
}

QString DateTime_To_SQL_String(Date_Time date) {
    return date.to_string(App_Config::DB_DATETIME_SERVER_FORMAT_2);
}

std::optional<QString> Date_String_To_UTC_Server_Format_String(const QString& now) {
    const auto local = Date_Time::parse(now, Shared::time_Format());
    return local ? std::optional(DateTime_To_SQL_String(local->to_utc())) : std::nullopt;
}

std::optional<Date_Time> Past_Time_In_Either_Order(const QString& text) {
    const QString other_day =
        LocalizationManager::is_spanish() ? App_Config::DB_DATETIME_ONLY_DATE_ENG : App_Config::DB_DATETIME_ONLY_DATE;
    // The format in use comes first and so wins when both readings lie in the past. A text that is
    // 4 May in that order and 5 April in the other, read on 20 April of that year, gives 5 April.
    for (const QString& format : {Shared::time_Format(), other_day + " HH:mm:ss"}) {
        if (const auto time = Date_Time::parse(text, format); time && *time <= Date_Time::now_local())
            return time;
    }
    return std::nullopt;
}

std::optional<QString> Input_Field_To_DateTime(const QString& date, const QString& format) {
    const auto rewritten = text_of(Date_Time::parse_any(date), format);
    // The second reading starts from `format`, so that must itself be a form that parse_any()
    // understands, or the result is none.
    return rewritten ? text_of(Date_Time::parse_any(*rewritten), Shared::Date_Format()) : std::nullopt;
}

QString Get_Date_By_Selection_Mode(int selectionMode, Date_Time time) {
    return selectionMode >= 0 && selectionMode <= 2 ? time.to_string(Shared::Date_Format()) : QString();
}

QString Get_Formated_Time_From_TimeSpan(Date_Time::Span t) {
    const auto parts = without_days(t);
    return QString::asprintf("%02dh:%02dm:%02ds:%03dms", int(parts.hours().count()), int(parts.minutes().count()),
                             int(parts.seconds().count()), int(parts.subseconds().count()));
}

QString Get_Formated_Time_From_Seconds(double secs) {
    // Rounding keeps a product just under a whole millisecond from losing it; 3725.5 gives 3725500
    // ms, shown as "01h:02m:05s:500ms".
    return Get_Formated_Time_From_TimeSpan(Date_Time::Span(std::llround(secs * 1000)));
}

} // namespace Date_Tools

namespace Data_Tools {

QString Set_Format_UTC_Date(const QString& datetime) {
    return given_date(datetime).value_or(Date_Time::missing()).to_string(maximo_format);
}

QString Set_Format_UTC_Date2(const QString& datetime) {
    return text_of(given_date(datetime), maximo_format).value_or(maximo_missing_date);
}

QString Set_Datetime_By_Timezone(const QString& datetime, const QString& offset) {
    // Without this check an offset would move the marker: at +02:00, 1 January 1900 would become
    // 22:00 on 31 December 1899, which no longer reads as missing.
    if (!given_date(datetime))
        return maximo_missing_date;
    const auto utc = Date_Time::parse(datetime + " " + offset, Shared::time_Format_offset);
    return text_of(utc, maximo_format).value_or(maximo_missing_date);
}

std::optional<QString> Get_Date_And_Hour(const QString& field_text) {
    return field_as(field_text, App_Config::DB_DATETIME_SERVER_FORMAT_ONLY_DATE);
}

std::optional<QString> Get_Date(const QString& field_text) {
    return field_as(field_text, Shared::Date_Format());
}

QString Get_Time_Between_Two_Dates(Date_Time start, Date_Time end) {
    if (end < start)
        return "";
    const auto parts = without_days(end - start);
    // The units bring their own space, so 1 h 5 s gives "1h 5s " with a space at the end. Equal
    // dates, or dates whole days apart, give an empty text.
    const auto shown = [](auto part, const char* unit) {
        return part.count() > 0 ? QString::number(part.count()) + unit : QString("");
    };
    return shown(parts.hours(), "h ") + shown(parts.minutes(), "m ") + shown(parts.seconds(), "s ") +
           shown(parts.subseconds(), "ms");
}

} // namespace Data_Tools
