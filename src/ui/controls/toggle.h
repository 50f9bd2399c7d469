#pragma once

#include "ui/controls/control.h"

/// A yes or no. `checked_changed` follows every change; `toggled` only the user's.
class Toggle : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(bool checked READ checked NOTIFY checked_changed FINAL)

public:
    using Control::Control;

    bool checked() const { return checked_; }
    void set_checked(bool checked) {
        if (assign(checked_, checked))
            emit checked_changed();
    }

    /// The user has tapped it.
    Q_INVOKABLE void toggle() {
        set_checked(!checked_);
        emit toggled(checked_);
    }

signals:
    void toggled(bool checked);
    void checked_changed();

private:
    bool checked_ = false;
};
