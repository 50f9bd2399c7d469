#pragma once

#include "core/mediator.h"
#include "core/routine.h"
#include "ui/controls/button.h"

/// A button that tells its mediator "LONGPRESS" once it has been held for over a second, and "ONUP" when it is let go,
/// after a long press too. Its item calls it in `onPressed`, `onReleased` and `onCanceled`.
class IH_LongPress : public Button, public Colleague<QString> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Button::Button;

    Q_INVOKABLE void pointer_down();
    Q_INVOKABLE void pointer_up();

    /// The press has turned into a drag.
    Q_INVOKABLE void cancel() { holding_.stop(); }

private:
    Routine hold();

    Routine holding_;
};
