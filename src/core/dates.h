#pragma once

#include "core/date_time.h"
#include "core/numbers.h"

/// Conversions between the date texts of the screens, the tables and the server. Where the result is
/// optional, a text that is not in the expected format gives none.
namespace Date_Tools {

/// "yyyy-MM-dd HH:mm:ss.fff", the text of a date in the tables.
std::optional<Date_Time> SQL_String_To_DateTime(const QString& date);
QString DateTime_To_SQL_String(Date_Time date);

/// A device time shown in `Shared::time_Format`, as the table text of the same moment in UTC.
std::optional<QString> Date_String_To_UTC_Server_Format_String(const QString& now);

/// A past device time in `Shared::time_Format` of either language, as a text stored before a change of language may
/// be. Where both orders read as past times, that of the language in use is taken.
std::optional<Date_Time> Past_Time_In_Either_Order(const QString& text);

/// The day of any readable date text, in `Shared::Date_Format`, after a round through `format`.
std::optional<QString> Input_Field_To_DateTime(const QString& date, const QString& format);

/// The day of `time` for the calendar's modes 0 to 2; absent for any other.
QString Get_Date_By_Selection_Mode(int selectionMode, Date_Time time);

/// "01h:02m:05s:500ms"; whole days are not shown.
QString Get_Formated_Time_From_TimeSpan(Date_Time::Span t);
QString Get_Formated_Time_From_Seconds(double secs);

using Data_Tools::DecimalHour_To_HourMin;
using Data_Tools::HourMin_To_DecimalHour;
using Data_Tools::String_To_StringFloat;
using Data_Tools::StringFloat_To_String;
using Data_Tools::StringFloat_To_StringWrite;

} // namespace Date_Tools

namespace Data_Tools {

/// A "dd/MM/yyyy HH:mm:ss" text as Maximo takes it, "2024-05-23T14:05:09Z". A missing or unreadable
/// date becomes 1 January 1900: with the Z in the first form, without it in the other two.
QString Set_Format_UTC_Date(const QString& datetime);
QString Set_Format_UTC_Date2(const QString& datetime);
QString Set_Datetime_By_Timezone(const QString& datetime, const QString& offset);

/// The text of a date field as "yyyy-MM-dd". A blank field gives the empty text, an unreadable one none.
std::optional<QString> Get_Date_And_Hour(const QString& field_text);
/// The same, in the order in which the field shows it.
std::optional<QString> Get_Date(const QString& field_text);

/// "1h 5s 20ms": the parts of the span that are above zero, without its whole days.
QString Get_Time_Between_Two_Dates(Date_Time start, Date_Time end);

} // namespace Data_Tools
