#pragma once

#include "ui/controls/styled_control.h"

/// A text to read.
class Label : public Styled_Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Styled_Control::Styled_Control;
};
