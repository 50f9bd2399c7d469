#pragma once

#include "ui/controls/control.h"

/// An area that is shown, hidden, disabled or coloured as a whole.
class Panel : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Control::Control;
};
