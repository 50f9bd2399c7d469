#pragma once

#include "platform/clock.h"
#include "ui/scenes/handler.h"

/// Tells whether the Maximo data is current, and refreshes it on demand.
class GH_Sincr_QOD : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of a scene's handler")

public:
    CONTROL(Label, txt_Update_Mode)
    CONTROL(Label, txt_Last_Update)
    CONTROL(Button, Btn_Manual_Update)

    Q_INVOKABLE void Btn_Manual_Update_OnClick();

private:
    void Start() override;
    void Check_Update_State();

    Alarm next_check_;
};
