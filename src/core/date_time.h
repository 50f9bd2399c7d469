#pragma once

#include <QString>

#include <chrono>
#include <compare>
#include <optional>

class QDate;
class QDateTime;
class QTimeZone;

/// A calendar date and a time of day, to the millisecond, that belongs to no time zone: whoever holds
/// one knows whether it is UTC, the device's time or the user's.
///
/// Formats use these letters; anything else, and whatever stands between single quotes, is literal.
///
///     yyyy yy   year          HH H   hour, 0 to 23     f ... fffffff   fraction of a second
///     MM M      month         mm m   minute            zzz K           offset from UTC
///     dd d      day           ss s   second
///
/// A text read with an offset is brought to UTC, and a value written with one is taken to be UTC
/// ("+00:00" for zzz, "Z" for K).
class Date_Time {
public:
    using Span = std::chrono::milliseconds;

    /// The smallest value: 1 January of the year 1.
    constexpr Date_Time() : Date_Time(1, 1, 1) {}
    constexpr Date_Time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0)
        : since_1970_(std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch() +
                      Span(((hour * 60LL + minute) * 60 + second) * 1000 + millisecond)) {}

    static constexpr Date_Time min() { return {}; }
    static constexpr Date_Time max() { return {9999, 12, 31, 23, 59, 59, 999}; }
    /// What Maximo and the tables hold where there is no date.
    static constexpr Date_Time missing() { return {1900, 1, 1}; }

    static Date_Time now_utc();
    static Date_Time now_local();
    /// What the clock of `moment`'s own zone reads.
    static Date_Time from(const QDateTime& moment);

    /// Reads a text that is in exactly this format.
    static std::optional<Date_Time> parse(const QString& text, const QString& format);
    /// Whether the text is in this format, be the date that it gives one that exists or not ("31/02/2025").
    static bool is_written_in(const QString& text, const QString& format);
    /// Reads a year-first text, or one in the current language's order, with or without a time.
    static std::optional<Date_Time> parse_any(const QString& text);
    QString to_string(const QString& format) const;

    /// From the device's zone, or the given one, to UTC and back. The three markers stay as they are.
    Date_Time to_utc() const;
    Date_Time to_utc(const QTimeZone& zone) const;
    Date_Time to_local() const;
    Date_Time to_local(const QTimeZone& zone) const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    /// The same day at 00:00.
    Date_Time date() const;
    QDate calendar_day() const;
    /// A day that the target month lacks becomes its last.
    Date_Time add_months(int months) const;

    constexpr Date_Time operator+(Span span) const {
        Date_Time later = *this;
        later.since_1970_ += span;
        return later;
    }
    constexpr Date_Time operator-(Span span) const { return *this + -span; }
    constexpr Span operator-(const Date_Time& other) const { return since_1970_ - other.since_1970_; }
    constexpr auto operator<=>(const Date_Time&) const = default;

private:
    bool is_marker() const { return *this == min() || *this == missing() || *this == max(); }
    std::chrono::year_month_day civil_day() const;
    std::chrono::hh_mm_ss<Span> time_of_day() const;

    Span since_1970_;
};
