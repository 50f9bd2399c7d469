#pragma once

#include "ui/controls/input.h"

/// A field with a button that opens the calendar; `DateField` shows it.
class IH_InputDate : public Input {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    enum Content { date_and_time, date_only };

    explicit IH_InputDate(Content content = date_and_time) : content_(content) {}

    Q_INVOKABLE void open_calendar();

private:
    Content content_;
};
