#pragma once

#include "core/date_time.h"

#include <QLocale>
#include <QStringList>

#include <vector>

/// A year, a month or a day to tap, with the value that choosing it gives.
struct Calendar_Cell {
    enum State { Current, Other, Selected };

    QString text;
    Date_Time value;
    State state = Current;
};

/// The grids around a value. Each cell keeps the rest of it, the day cut to the month's length.
namespace Calendar_Grid {

constexpr int years_shown = 16;

std::vector<Calendar_Cell> years(const Date_Time& value, int first_year);
std::vector<Calendar_Cell> months(const Date_Time& value, const QLocale& culture);

/// Six whole weeks, filled out with the days of the months before and after.
std::vector<Calendar_Cell> days(const Date_Time& value, const QLocale& culture, bool day_chosen);
QStringList week_days(const QLocale& culture);

} // namespace Calendar_Grid
