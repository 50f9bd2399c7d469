#pragma once

#include "ui/lists/slch2.h"

struct DO_KEL_alarm;

/// An alarm: what raises it, and what to do about it.
class SLCH_Alarm : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Label, txt_Celda_Codigo_Alarma)
    CONTROL(Label, txt_Celda_Descripcion)
    CONTROL(Label, txt_Celda_Estado_Incial)
    CONTROL(Label, txt_Celda_Tipo_Reset)
    CONTROL(Label, txt_Celda_Condicion)
    CONTROL(Label, txt_Celda_Logica_Activacion)
    CONTROL(Label, txt_Celda_Actuacion)

    void Set_Data(const std::shared_ptr<DO_KEL_alarm>& alarm);
};
