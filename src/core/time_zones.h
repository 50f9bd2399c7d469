#pragma once

#include "core/date_time.h"

#include <functional>

/// Registry entry: gives the IANA zone of the signed-in user's Maximo record ("Europe/Madrid").
struct User_Time_Zone {
    std::function<QString()> id;
};

/// Maximo's dates are stored and sent in UTC, and shown and edited in the user's Maximo time zone,
/// which need not be the device's. An unknown zone counts as UTC.
///
/// Texts are "dd/MM/yyyy HH:mm:ss"; one that is not gives `Date_Time::min()`.
namespace TimeZones {

Date_Time Get_TimeZone_Date(Date_Time utc);
Date_Time Get_TimeZone_Date(const QString& utc);

Date_Time Get_UTC_Date(Date_Time in_zone);
Date_Time Get_UTC_Date(const QString& in_zone);

/// The zone's present offset from UTC: "+02:00".
QString Get_Offset_Timezone();

} // namespace TimeZones
