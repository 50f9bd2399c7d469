/*
 * Reads a Date_Time off the device's clock or a QDateTime, moves it between UTC and a zone, and
 * splits it into calendar fields. The value is a bare count of milliseconds, so nothing in it
 * tells UTC from local time, and converting twice shifts it twice. Without a zone argument the
 * conversions use that of the device's clock. The field readers go through civil_day() and
 * time_of_day(), which split the same count.
 */
#include "core/date_time.h"

#include "platform/device.h"

#include <QDateTime>
#include <QTimeZone>

using namespace std::chrono;

Date_Time Date_Time::now_utc() {
    return from(device().clock().now_utc());
}

Date_Time Date_Time::now_local() {
    return now_utc().to_local();
}

Date_Time Date_Time::from(const QDateTime& moment) {
    if (!moment.isValid())
        return min();
    const QDate day = moment.date();
    return Date_Time(day.year(), day.month(), day.day()) + Span(moment.time().msecsSinceStartOfDay());
}

Date_Time Date_Time::to_utc() const {
    return to_utc(device().clock().zone());
}

Date_Time Date_Time::to_utc(const QTimeZone& zone) const {
    if (is_marker())
        return *this;
    // The offsets a day before and a day after differ only around a change of summer time. An hour that
    // the change repeats or skips is then read with the offset that held before it.
    const auto offset_at = [&](Date_Time utc) { return utc.to_local(zone) - utc; };
    const Span before = offset_at(*this - days(1));
    const Span after = offset_at(*this + days(1));
    // In Madrid on 31 March 2024, 12:00 finds +1 h before and +2 h after. 11:00 UTC is already at
    // +2 h and 10:00 UTC agrees, so the result is 10:00. The skipped 02:30 fails the second test
    // and becomes 01:30 UTC.
    const bool changed = offset_at(*this - before) != before && offset_at(*this - after) == after;
    return *this - (changed ? after : before);
}

Date_Time Date_Time::to_local() const {
    return to_local(device().clock().zone());
}

Date_Time Date_Time::to_local(const QTimeZone& zone) const {
    if (is_marker())
        return *this;
    return *this + seconds(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(since_1970_.count(), Qt::UTC)));
}

int Date_Time::year() const {
    return int(civil_day().year());
}

int Date_Time::month() const {
    return int(unsigned(civil_day().month()));
}

int Date_Time::day() const {
    return int(unsigned(civil_day().day()));
}

int Date_Time::hour() const {
    return int(time_of_day().hours().count());
}

int Date_Time::minute() const {
    return int(time_of_day().minutes().count());
}

int Date_Time::second() const {
    return int(time_of_day().seconds().count());
}

int Date_Time::millisecond() const {
    return int(time_of_day().subseconds().count());
}

Date_Time Date_Time::date() const {
    return *this - time_of_day().to_duration();
}

QDate Date_Time::calendar_day() const {
    return {year(), month(), day()};
}

Date_Time Date_Time::add_months(int months) const {
    const QDate target = calendar_day().addMonths(months);
    return Date_Time(target.year(), target.month(), target.day()) + time_of_day().to_duration();
}

year_month_day Date_Time::civil_day() const {
    // Floor, not truncation, matters before 1970: 23:00 on 31 December 1969 is minus one hour,
    // which floors to day -1 and leaves 23 hours for time_of_day().
    return sys_days(floor<days>(since_1970_));
}

hh_mm_ss<Date_Time::Span> Date_Time::time_of_day() const {
    return hh_mm_ss(since_1970_ - floor<days>(since_1970_));
}
