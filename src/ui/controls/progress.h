/*
 * Holds a fraction that items can follow, and signals only when the clamped value differs.
 */
#pragma once

#include "ui/controls/control.h"

#include <algorithm>

/// How far something has come.
class Progress : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(double value READ value NOTIFY value_changed FINAL)

public:
    using Control::Control;

    /// From 0 to 1.
    double value() const { return value_; }
    void set_value(double value) {
        // 1.7 is stored as 1 and -0.2 as 0; a NaN fails the comparison and also becomes 0.
        if (assign(value_, value > 0 ? std::min(value, 1.0) : 0.0))
            emit value_changed();
    }

signals:
    void value_changed();

private:
    double value_ = 0;
};
