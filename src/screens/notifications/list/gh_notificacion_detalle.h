#pragma once

#include "ui/scenes/handler.h"

struct DO_KEL_notification;

/// The whole text of a communication. Looking at it does not mark it as read.
class GH_Notificacion_Detalle : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a cell")

public:
    static constexpr const char* path = "00_Prefabs/pnl_Notificacion_Detalle";

    CONTROL(Label, Remitente)
    CONTROL(Label, Fecha)
    CONTROL(Label, Mensaje)

    void SetData(const DO_KEL_notification& communication);

    Q_INVOKABLE void Close() { Destroy(); }
};
