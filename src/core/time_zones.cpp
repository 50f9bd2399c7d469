#include "core/time_zones.h"

#include "core/modules.h"
#include "core/shared.h"

#include <QTimeZone>

namespace TimeZones {
namespace {

QTimeZone user_zone() {
    for (const User_Time_Zone& source : Modules::all<User_Time_Zone>()) {
        const QByteArray id = source.id().toUtf8();
        if (const QTimeZone zone(id); !id.isEmpty() && zone.isValid())
            return zone;
    }
    return QTimeZone::utc();
}

Date_Time read(const QString& date) {
    return Date_Time::parse(date, Shared::time_Format_ES).value_or(Date_Time::min());
}

} // namespace

Date_Time Get_TimeZone_Date(Date_Time utc) {
    return utc.to_local(user_zone());
}

Date_Time Get_TimeZone_Date(const QString& utc) {
    return Get_TimeZone_Date(read(utc));
}

Date_Time Get_UTC_Date(Date_Time in_zone) {
    return in_zone.to_utc(user_zone());
}

Date_Time Get_UTC_Date(const QString& in_zone) {
    return Get_UTC_Date(read(in_zone));
}

QString Get_Offset_Timezone() {
    const Date_Time now = Date_Time::now_utc();
    const Date_Time::Span offset = Get_TimeZone_Date(now) - now;
    const Date_Time as_time_of_day = Date_Time::min() + std::chrono::abs(offset);
    return (offset.count() < 0 ? "-" : "+") + as_time_of_day.to_string(Shared::Only_Hour_Format);
}

} // namespace TimeZones
