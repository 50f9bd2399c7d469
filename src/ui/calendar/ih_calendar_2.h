#pragma once

#include "ui/calendar/calendar_2.h"

#include <QPointer>

/// The pop-up that fills a field with a date: `IH_Calendar_2::open().Set_Filter_To_Fill_Date(field)`.
/// Accepting writes it as if the user had typed it; closing empties the field, without an edit.
class IH_Calendar_2 : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened as a pop-up")

public:
    static constexpr const char* path = "00_Prefabs/Calendar2";

    static IH_Calendar_2& open();

    IH_Calendar_2();

    CONTROL(Label, txt_Title)
    CONTROL(Calendar_2, pnl_Calendar)
    CONTROL(Button, btn_Accept_Date)

    /// Starts at the field's date, or date and time. A field that holds none is given the present.
    void Set_Filter_To_Fill_Date(Input& field);
    void Set_Filter_To_Fill_Hour(Input& field);

    /// Asks for a date, a time or both, as the sub-type of a checklist question does.
    void Set_Selection_Mode(const QString& date_Type);

    /// The text that closing gives back to the field.
    void Set_Reset_Input_Date_Text(const QString& date) { saved_date_ = date; }

    Q_INVOKABLE void Btn_Accept_Date_OnClick();
    Q_INVOKABLE void btn_Close_Calendar_OnClick();

private:
    void take_field(Input& field, const QString& format, Calendar_2::SelectionModeType mode);
    void set_mode(Calendar_2::SelectionModeType mode);

    QPointer<Input> field_;
    QString date_selected_;
    QString saved_date_ = "";
};
