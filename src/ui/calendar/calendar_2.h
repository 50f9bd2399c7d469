#pragma once

#include "core/date_time.h"
#include "ui/calendar/calendar_cell.h"
#include "ui/scenes/handler.h"

/// Picks a date, a time or both, going down from the years to the months, the days and the time.
class Calendar_2 : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(QVariantList cells READ cells_for_template NOTIFY changed FINAL)
    Q_PROPERTY(int columns READ columns NOTIFY changed FINAL)
    Q_PROPERTY(QStringList week_days READ week_days NOTIFY changed FINAL)
    Q_PROPERTY(int minute_of_day READ minute_of_day NOTIFY changed FINAL)

public:
    enum class SelectionModeType { DateOnly, TimeOnly, DateAndTime };
    enum class SelectionStateType { None, YearSelected, Year, MonthSelected, Month, DaySelected, Day, Time };
    enum Hand { Hour, Minute };
    Q_ENUM(Hand)

    Calendar_2();

    CONTROL(Button, btn_Title)
    CONTROL(Button, btn_Previous)
    CONTROL(Button, btn_Next)
    CONTROL(Label, txt_Month)
    CONTROL(Panel, pnl_Grid)
    CONTROL(Panel, pnl_Time)
    CONTROL(Input, IF_Hour)
    CONTROL(Input, IF_Minute)
    CONTROL(Button, btn_AM)

    const Date_Time& DateTime() const { return value_; }
    void set_value(const Date_Time& value);
    void set_mode(SelectionModeType mode);

    /// Selects the day, or the day and the time, that a text in the language's format names.
    void Set_Date(const QString& date);
    void Set_Hour(const QString& date);

    /// The years, the months or the days on show.
    std::vector<Calendar_Cell> cells() const;
    Q_INVOKABLE void choose_cell(int index);

    Q_INVOKABLE void OnDateTitleButtonClicked();
    Q_INVOKABLE void OnPreviousButtonCliked() { step(-1); }
    Q_INVOKABLE void OnNextButtonCliked() { step(1); }
    Q_INVOKABLE void OnAMButtonClicked();
    Q_INVOKABLE void add_minutes(int minutes);

    /// Brings a hand of the clock, the shorter way round, to so many degrees past twelve.
    Q_INVOKABLE void turn_hand(Calendar_2::Hand hand, double degrees);

signals:
    /// The chosen value, in the language's format.
    void On_Date_Selected(const QString& date);
    void On_Date_UnSelected();
    void changed();

private:
    enum class Sheet { years, months, days, time };

    Sheet sheet() const;
    int first_year() const;
    QString title() const;
    QString chosen_text() const;
    QVariantList cells_for_template() const;
    int columns() const { return sheet() == Sheet::days ? 7 : sheet() == Sheet::years ? 4 : 3; }
    QStringList week_days() const;
    int minute_of_day() const { return value_.hour() * 60 + value_.minute(); }

    void OnDaySelected();
    void OnHourEdited(const QString& text);
    void OnMinuteEdited(const QString& text);
    void select(const QString& date, const QStringList& formats);
    void step(int direction);
    void enter(SelectionStateType state);
    void report();

    Date_Time value_ = Date_Time::now_local();
    SelectionModeType mode_ = SelectionModeType::DateOnly;
    SelectionStateType state_ = SelectionStateType::None;
    int years_shift_ = 0;
};
