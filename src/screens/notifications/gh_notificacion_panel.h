#pragma once

#include "ui/scenes/handler.h"

/// The pop-up that announces new communications. Accepting it tells the server that they have arrived.
class GH_Notificacion_Panel : public Handler, public In_Scene<GH_Notificacion_Panel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by announce")

public:
    static constexpr const char* path = "00_Prefabs/pnl_PopUp_Notificaciones";

    /// Shows it, once, if any communication is still to be announced. A download also brings old ones that have
    /// changed.
    static void announce();
    /// Does so whenever a download brings communications, for as long as that scene's handler lives.
    static void announce_over(QObject* screen);

    CONTROL(Label, txt_Message)
    CONTROL(Button, btn_Aceptar)

    Q_INVOKABLE void btn_Aceptar_Notificaciones_Vistas();
};
