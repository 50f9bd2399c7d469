#pragma once

#include "ui/controls/button.h"

/// The way out of the scenes that follow the menu, back to it on the reports in progress. The pending-job actions
/// gathered in the open operation are dropped, not applied.
///
///     CONTROL(PH_OC_Exit_Button, btn_Exit_OC)                          // in the scene's handler
///     OperationExitButton { exit: page.handler.btn_Exit_OC }            // in its template
class PH_OC_Exit_Button : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    using Button::Button;

    Q_INVOKABLE void Btn_Exit_OnClick();
};
