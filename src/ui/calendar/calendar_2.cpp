/*
 * Keeps one value and a state that says how far the choice has gone; the sheet on show, the title
 * and the text handed out are all derived from the two. Taps, typed text, arrows and clock hands
 * change the value or the state and end in `report()`, which refreshes the controls and emits the
 * signals. The states are compared with `<` and `>=`, so their order in the enum is part of the
 * logic.
 */
#include "ui/calendar/calendar_2.h"

#include "core/shared.h"
#include "core/words.h"

#include <QDate>

#include <cmath>

using enum Calendar_2::SelectionModeType;
using enum Calendar_2::SelectionStateType;

namespace {

QLocale culture() {
    return QLocale(LocalizationManager::is_spanish() ? "es_ES" : "en_US");
}

QString month_and_year(const Date_Time& value) {
    QString text =
        culture().toString(value.calendar_day(), LocalizationManager::is_spanish() ? "MMMM 'de' yyyy" : "MMMM yyyy");
    // Spanish month names come in lower case, and here the month opens the text.
    text[0] = text[0].toUpper();
    return text;
}

/// What was typed for an hour or a minute; anything but a number from 0 up leaves it as it was.
int typed_or(const QString& text, int highest, int current) {
    bool is_number = false;
    const qlonglong number = text.toLongLong(&is_number);
    // Capped while still a `qlonglong`, so a huge number cannot wrap in the `int`: "99" for an
    // hour gives 23, while "-3" keeps the current one.
    return is_number && number >= 0 ? static_cast<int>(std::min<qlonglong>(number, highest)) : current;
}

} // namespace

Calendar_2::Calendar_2() {
    connect(&IF_Hour, &Input::committed, this, &Calendar_2::OnHourEdited);
    connect(&IF_Minute, &Input::committed, this, &Calendar_2::OnMinuteEdited);
    report();
}

// A value out of range is dropped, yet the report still runs: it writes the kept value back over
// whatever was typed in the fields.
void Calendar_2::set_value(const Date_Time& value) {
    if (value >= Date_Time::min() && value <= Date_Time::max())
        value_ = value;
    report();
}

void Calendar_2::set_mode(SelectionModeType mode) {
    mode_ = mode;
    report();
}

void Calendar_2::Set_Date(const QString& date) {
    select(date, {Shared::Date_Format(), LocalizationManager::is_spanish() ? "yyyy-MM-dd" : "yyyy-dd-MM"});
}

void Calendar_2::Set_Hour(const QString& date) {
    select(date, {Shared::Hour_Format()});
}

// Tries every format, and the last one that reads the text wins. A text that none can read leaves
// the value alone, but the state still moves on as if a day had been tapped.
void Calendar_2::select(const QString& date, const QStringList& formats) {
    for (const QString& format : formats)
        value_ = Date_Time::parse(date, format).value_or(value_);
    OnDaySelected();
}

std::vector<Calendar_Cell> Calendar_2::cells() const {
    switch (sheet()) {
    case Sheet::years: return Calendar_Grid::years(value_, first_year());
    case Sheet::months: return Calendar_Grid::months(value_, culture());
    // Coming down from the months gives `Month`, where no day is marked yet; `DaySelected` and
    // `Day` mark the value's.
    case Sheet::days: return Calendar_Grid::days(value_, culture(), state_ > Month);
    case Sheet::time: break;
    }
    return {};
}

// The index must belong to the sheet on show, as `at` throws for any other; the time sheet has no
// cells at all.
void Calendar_2::choose_cell(int index) {
    value_ = std::clamp(cells().at(index).value, Date_Time::min(), Date_Time::max());
    // The shift counts from the value's own block of years. With 2025 and a shift of 4 the grid
    // shows 2020 to 2035; if the shift outlived a tap on 2033, the next grid would start at 2036
    // and miss it.
    years_shift_ = 0;
    if (sheet() == Sheet::days)
        OnDaySelected();
    else
        enter(sheet() == Sheet::years ? Year : Month);
}

// The last step for a plain date; the other modes go on to the time.
void Calendar_2::OnDaySelected() {
    enter(mode_ == DateOnly ? Day : Time);
}

void Calendar_2::OnDateTitleButtonClicked() {
    if (mode_ == TimeOnly)
        return;
    if (sheet() == Sheet::time) {
        enter(DaySelected);
    } else if (sheet() == Sheet::days) {
        // `MonthSelected` yields no chosen text, so the report that follows does not announce a
        // date again.
        emit On_Date_UnSelected();
        enter(MonthSelected);
    } else if (sheet() == Sheet::months) {
        enter(YearSelected);
    }
}

void Calendar_2::step(int direction) {
    if (sheet() == Sheet::years) {
        // One row of the grid; the value itself stays until a year is tapped.
        years_shift_ += 4 * direction;
        report();
    } else if (state_ >= Day) {
        // With a day chosen, whether the days or the time are on show, the arrows move by one day.
        set_value(value_ + std::chrono::days(direction));
    } else {
        // By a year over the months, by a month over the days.
        set_value(value_.add_months(sheet() == Sheet::months ? 12 * direction : direction));
    }
}

void Calendar_2::add_minutes(int minutes) {
    set_value(value_ + std::chrono::minutes(minutes));
}

// Moves twelve hours towards the other half of the same day, so 15:20 becomes 03:20 and the date
// stays.
void Calendar_2::OnAMButtonClicked() {
    add_minutes(value_.hour() > 11 ? -12 * 60 : 12 * 60);
}

// Adds the difference, which keeps the minutes: "7" at 15:20 takes off 480 minutes and gives
// 07:20.
void Calendar_2::OnHourEdited(const QString& text) {
    add_minutes(60 * (typed_or(text, 23, value_.hour()) - value_.hour()));
}

void Calendar_2::OnMinuteEdited(const QString& text) {
    add_minutes(typed_or(text, 59, value_.minute()) - value_.minute());
}

// `remainder` brings the turn to between -180 and 180 degrees, which is the shorter way round.
// With the hour hand at 11:00 (330 degrees), a drag to 0 gives 30 degrees, one hour more, not
// eleven less. The minute hand carries the hour with it: from 10:58 (348 degrees) to 12 degrees is
// 4 minutes, so 11:02.
void Calendar_2::turn_hand(Hand hand, double degrees) {
    const double stands_at = hand == Hour ? minute_of_day() / 2.0 : value_.minute() * 6.0;
    const double turn = std::remainder(degrees - stands_at, 360);
    add_minutes(hand == Hour ? 60 * qRound(turn / 30) : qRound(turn / 6));
}

void Calendar_2::enter(SelectionStateType state) {
    state_ = state;
    report();
}

void Calendar_2::report() {
    const bool has_date = mode_ != TimeOnly;
    btn_Title.set_text(title());
    btn_Title.set_symbol(has_date && sheet() != Sheet::years ? "date_range" : "");
    btn_Previous.set_visible(has_date);
    btn_Next.set_visible(has_date);
    txt_Month.set_text(month_and_year(value_));
    // At `Day` the title shows the chosen date, so the month of the grid needs a label of its own.
    txt_Month.set_visible(has_date && state_ == Day);
    pnl_Grid.set_visible(sheet() != Sheet::time);
    pnl_Time.set_visible(sheet() == Sheet::time);
    IF_Hour.set_text(QString::number(value_.hour()));
    IF_Minute.set_text(value_.to_string("mm"));
    btn_AM.set_visible(!LocalizationManager::is_spanish());
    btn_AM.set_text(value_.hour() > 11 ? culture().pmText() : culture().amText());
    emit changed();

    // Sent on every report while something is chosen, not just on a tap, so that a listener's copy
    // follows the arrows and the clock too.
    if (const QString chosen = chosen_text(); !chosen.isEmpty())
        emit On_Date_Selected(chosen);
}

Calendar_2::Sheet Calendar_2::sheet() const {
    if (mode_ == TimeOnly || state_ == Time)
        return Sheet::time;
    return state_ >= Month ? Sheet::days : state_ >= Year ? Sheet::months : Sheet::years;
}

// Blocks start at multiples of 16: for 2025, 2025 % 16 is 9, so the grid starts at 2016.
int Calendar_2::first_year() const {
    return value_.year() - value_.year() % Calendar_Grid::years_shown + years_shift_;
}

QString Calendar_2::chosen_text() const {
    if (mode_ == TimeOnly)
        return value_.to_string(Shared::Only_Hour_Format);
    if (state_ < Day)
        return {};
    return value_.to_string(state_ == Day ? Shared::Date_Format() : Shared::Hour_Format());
}

QString Calendar_2::title() const {
    if (const QString chosen = chosen_text(); !chosen.isEmpty())
        return chosen;
    if (sheet() == Sheet::years)
        return QString("%1 - %2").arg(first_year()).arg(first_year() + Calendar_Grid::years_shown - 1);
    return sheet() == Sheet::months ? QString::number(value_.year()) : month_and_year(value_);
}

QVariantList Calendar_2::cells_for_template() const {
    QVariantList list;
    for (const Calendar_Cell& cell : cells())
        list << QVariantMap{{"text", cell.text},
                            {"other", cell.state == Calendar_Cell::Other},
                            {"selected", cell.state == Calendar_Cell::Selected}};
    return list;
}

QStringList Calendar_2::week_days() const {
    return sheet() == Sheet::days ? Calendar_Grid::week_days(culture()) : QStringList();
}
