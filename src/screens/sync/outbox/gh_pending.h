#pragma once

#include "ui/scenes/handler.h"

/// The notice that sums up the unsent work, what the outbox leaves out too, and the documents still to download.
class GH_Pending : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the outbox")

public:
    /// The documents still to download. It leads to the settings.
    CONTROL(Button, pnl_Notificacion, Control::hidden)
    CONTROL(Label, txt_Descripcion_Notificacion)

    Q_INVOKABLE void create_Pending_Panel();

private:
    void Show_Pending_Documents();
};
