#pragma once

#include "ui/scenes/handler.h"

/// The first panel of the login scene. It goes once the device is registered, which it usually is already.
class GH_Registration : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the login scene")

public:
    CONTROL(Panel, registration_Panel)
    CONTROL(Label, registration_Title_Text)
    CONTROL(Label, registration_Error_Text, Control::hidden)
    CONTROL(Label, registration_Device_ID, Control::hidden)
    CONTROL(Button, registration_Retry_Button, Control::hidden)

    Q_INVOKABLE void Btn_Registration_Retry_Click();

signals:
    void registered();

protected:
    void Start() override;

private:
    void Registration_OK();
    void Registration_ERROR(const QString& reason);
    void show_failure(bool failed);
};
