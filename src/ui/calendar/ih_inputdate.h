#pragma once

#include "core/date_time.h"
#include "ui/controls/input.h"

/// A field with a button that opens the calendar; `DateField` shows it.
class IH_InputDate : public Input {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(bool no_such_day READ no_such_day NOTIFY no_such_day_changed FINAL)

public:
    enum Content { date_and_time, date_only };

    explicit IH_InputDate(Content content = date_and_time) : content_(content) {}

    Q_INVOKABLE void open_calendar();

    /// What the field holds, read in the language's order. A text that gives no time marks the field as invalid.
    std::optional<Date_Time> take_time();
    /// Whether the field was last marked for a date that the calendar lacks ("31/02/2025"), rather than for a text
    /// that is not written as a date.
    bool no_such_day() const { return no_such_day_; }

signals:
    void no_such_day_changed();

private:
    QString format() const;

    Content content_;
    bool no_such_day_ = false;
};
