/*
 * Opens the calendar that suits the field's content and reads the typed text in the matching
 * format.
 */
#include "ui/calendar/ih_inputdate.h"

#include "core/shared.h"
#include "ui/calendar/ih_calendar_2.h"

void IH_InputDate::open_calendar() {
    if (content_ == date_and_time)
        IH_Calendar_2::open().Set_Filter_To_Fill_Hour(*this);
    else
        IH_Calendar_2::open().Set_Filter_To_Fill_Date(*this);
}

std::optional<Date_Time> IH_InputDate::take_time() {
    const QString typed = text().trimmed();
    const auto time = Date_Time::parse(typed, format());
    // Both kinds of bad text fail to parse, but an impossible date still has the shape of the
    // format.
    const bool no_such_day = !time && Date_Time::is_written_in(typed, format());
    // The signal goes out only when the answer changes.
    if (no_such_day != no_such_day_) {
        no_such_day_ = no_such_day;
        emit no_such_day_changed();
    }
    set_invalid(!time);
    return time;
}

QString IH_InputDate::format() const {
    return content_ == date_and_time ? Shared::Hour_Format() : Shared::Date_Format();
}
