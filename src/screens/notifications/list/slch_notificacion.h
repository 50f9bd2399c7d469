#pragma once

#include "ui/lists/slch2.h"

struct DO_KEL_notification;

/// A communication, red until it is read. Ticking it or opening its PDF makes it so, for good.
class SLCH_Notificacion : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Button, btn_Detalle)
    CONTROL(Label, txt_Celda_Fecha)
    CONTROL(Label, txt_Celda_Remitente)
    CONTROL(Label, txt_Celda_Descripcion)
    CONTROL(Button, tgl_Visto)
    CONTROL(Button, btn_PDF)

    void Set_Data(const std::shared_ptr<DO_KEL_notification>& communication);

    Q_INVOKABLE void Open_detalle();
    Q_INVOKABLE void onClick();
    Q_INVOKABLE void open_PDF();

private:
    void check_Color();

    std::shared_ptr<DO_KEL_notification> communication_;
};
