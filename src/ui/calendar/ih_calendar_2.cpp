/*
 * Connects a field to the calendar in a pop-up. The field's text sets where the calendar starts,
 * each date that the calendar announces is kept, and accepting writes the last one into the field.
 * The field is held by a `QPointer`, so one destroyed in the meantime is skipped.
 */
#include "ui/calendar/ih_calendar_2.h"

#include "core/shared.h"
#include "core/words.h"
#include "ui/dialogs/pop_up_handler.h"

using enum Calendar_2::SelectionModeType;

IH_Calendar_2& IH_Calendar_2::open() {
    return *Pop_Up_Handler::open<IH_Calendar_2>(path);
}

IH_Calendar_2::IH_Calendar_2() {
    // Waits for the calendar's first announcement. Filling from a field brings it at once, since a
    // date read from a text counts as chosen.
    btn_Accept_Date.set_enabled(false);
    connect(&pnl_Calendar, &Calendar_2::On_Date_Selected, this, [this](const QString& date) {
        date_selected_ = date;
        btn_Accept_Date.set_enabled(true);
    });
    connect(&pnl_Calendar, &Calendar_2::On_Date_UnSelected, this, [this] { btn_Accept_Date.set_enabled(false); });
}

void IH_Calendar_2::Set_Filter_To_Fill_Date(Input& field) {
    // Must come before the text is read: it may replace that text, and the mode it sets decides
    // whether the calendar stops at the day or goes on to the time.
    take_field(field, Shared::Date_Format(), DateOnly);
    pnl_Calendar.Set_Date(field.text());
}

void IH_Calendar_2::Set_Filter_To_Fill_Hour(Input& field) {
    take_field(field, Shared::Hour_Format(), DateAndTime);
    pnl_Calendar.Set_Hour(field.text());
}

// An unknown type leaves the mode and the title as they were.
void IH_Calendar_2::Set_Selection_Mode(const QString& date_Type) {
    if (date_Type == Shared::Question_Category_Substype_Uid_Date)
        set_mode(DateOnly);
    else if (date_Type == Shared::Question_Category_Substype_Uid_Hour)
        set_mode(TimeOnly);
    else if (date_Type == Shared::Question_Category_Substype_Uid_Date_Hour)
        set_mode(DateAndTime);
}

void IH_Calendar_2::Btn_Accept_Date_OnClick() {
    Destroy();
    // Taking the field out of the member makes a second tap find nothing to write.
    const QPointer<Input> field = std::exchange(field_, nullptr);
    if (!field)
        return;
    // The field may hold this very date already, and only a change counts as an edit.
    field->set_text("");
    field->edit(date_selected_);
    field->commit();
}

void IH_Calendar_2::btn_Close_Calendar_OnClick() {
    Destroy();
    if (const QPointer<Input> field = std::exchange(field_, nullptr))
        field->set_text(saved_date_);
}

void IH_Calendar_2::take_field(Input& field, const QString& format, Calendar_2::SelectionModeType mode) {
    field_ = &field;
    // A text that does not fit the format is replaced in the field itself, before anything is
    // accepted.
    if (!Date_Time::parse(field.text(), format))
        field.set_text(Date_Time::now_local().to_string(format));
    set_mode(mode);
}

void IH_Calendar_2::set_mode(Calendar_2::SelectionModeType mode) {
    pnl_Calendar.set_mode(mode);
    txt_Title.set_text(mode == DateOnly   ? word("txt_Choose_Date")
                       : mode == TimeOnly ? word("txt_Choose_Time")
                                          : word("txt_Choose_Date_And_Time"));
}
