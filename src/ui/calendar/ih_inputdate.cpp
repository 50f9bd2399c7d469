#include "ui/calendar/ih_inputdate.h"

#include "ui/calendar/ih_calendar_2.h"

void IH_InputDate::open_calendar() {
    if (content_ == date_and_time)
        IH_Calendar_2::open().Set_Filter_To_Fill_Hour(*this);
    else
        IH_Calendar_2::open().Set_Filter_To_Fill_Date(*this);
}
