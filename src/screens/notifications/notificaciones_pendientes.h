#pragma once

#include "ui/scenes/handler.h"

/// Counts the unread communications and leads to them, on a screen that has no menu. Hidden when there are none.
///
///     CONTROL(Notificaciones_Pendientes, unread)
///     UnreadBadge { handler: page.handler.unread }
class Notificaciones_Pendientes : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of a scene's handler")

public:
    CONTROL(Button, btn_Unread, Control::hidden)
    CONTROL(Label, txt_Num_Not)

    Q_INVOKABLE void OnClick();

private:
    void Start() override;
};
