/*
 * Builds the cells of the three calendar grids by moving the given value by months or days, so
 * that its time of day survives in each cell. The language decides the names and the day on which
 * a week starts.
 */
#include "ui/calendar/calendar_cell.h"

#include <QDate>

namespace Calendar_Grid {

std::vector<Calendar_Cell> years(const Date_Time& value, int first_year) {
    std::vector<Calendar_Cell> cells;
    // From 29 February 2024, the cell of 2025 holds 28 February.
    for (int year = first_year; year < first_year + years_shown; ++year)
        cells.push_back({QString::number(year), value.add_months(12 * (year - value.year())),
                         year == value.year() ? Calendar_Cell::Selected : Calendar_Cell::Current});
    return cells;
}

std::vector<Calendar_Cell> months(const Date_Time& value, const QLocale& culture) {
    std::vector<Calendar_Cell> cells;
    for (int month = 1; month <= 12; ++month) {
        QString name = culture.standaloneMonthName(month);
        name[0] = name[0].toUpper();
        cells.push_back({name, value.add_months(month - value.month()),
                         month == value.month() ? Calendar_Cell::Selected : Calendar_Cell::Current});
    }
    return cells;
}

std::vector<Calendar_Cell> days(const Date_Time& value, const QLocale& culture, bool day_chosen) {
    const Date_Time first = value - std::chrono::days(value.day() - 1);
    // The blank columns before the 1st; adding 7 avoids a negative remainder. In a week from
    // Sunday (7), a 1st on Monday (1) gives column 1.
    const int column = (first.calendar_day().dayOfWeek() - culture.firstDayOfWeek() + 7) % 7;

    std::vector<Calendar_Cell> cells;
    // Always enough: at most 6 columns before the 1st and 31 days make 37.
    for (int place = 0; place < 6 * 7; ++place) {
        const Date_Time day = first + std::chrono::days(place - column);
        Calendar_Cell& cell = cells.emplace_back(Calendar_Cell{QString::number(day.day()), day});
        if (day.month() != value.month())
            cell.state = Calendar_Cell::Other;
        else if (day_chosen && day == value)
            cell.state = Calendar_Cell::Selected;
    }
    return cells;
}

QStringList week_days(const QLocale& culture) {
    QStringList names;
    for (int column = 0; column < 7; ++column) {
        // Qt numbers the days 1 to 7, so a week from Sunday runs 7, 1, 2 and on to 6.
        const int day = (culture.firstDayOfWeek() + column - 1) % 7 + 1;
        names << culture.dayName(day, QLocale::ShortFormat).remove('.').toUpper();
    }
    return names;
}

} // namespace Calendar_Grid
