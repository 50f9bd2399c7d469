/*
 * Declares the row for one spare part, a set of labels filled by Set_Data().
 */
#pragma once

#include "ui/lists/slch2.h"

// A declaration is enough for a shared_ptr parameter; the source file includes the full type.
struct DO_KEL_sparepart;

/// A spare part of the catalogue.
class SLCH_Sparepart : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Label, txt_Celda_Descripcion)
    CONTROL(Label, txt_Celda_Codigo_AE)
    CONTROL(Label, txt_Celda_Codigo_AWP)
    CONTROL(Label, txt_Celda_Marca)
    CONTROL(Label, txt_Celda_Modelo)
    CONTROL(Label, txt_Celda_Frecuencia)
    CONTROL(Label, txt_Celda_Notas)

    void Set_Data(const std::shared_ptr<DO_KEL_sparepart>& part);
};
