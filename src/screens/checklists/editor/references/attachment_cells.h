#pragma once

#include "modules/checklists/rows/reference_files.h"
#include "ui/lists/slch2.h"

/// A document of a question; grey while it is not on the device.
class SLCH_Celda_Documento : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Button, Fondo)
    CONTROL(Label, txt_Codigo_Documento)
    CONTROL(Label, txt_Tipo_Documento)
    CONTROL(Label, txt_Mantenimiento)
    CONTROL(Label, txt_Descripcion_Documento)

    void Set_Data(const std::shared_ptr<DO_CLD_repository>& document);
};

/// A reference picture of a question.
class SLCH_Celda_Imagen : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Button, btn_Image)
    CONTROL(Picture, img_Answer)

    void Set_Data(const std::shared_ptr<DO_CLD_Answer_Row_Image>& image);
};

/// The picture itself, or the mark of one that is not downloaded.
void show_reference_image(Picture& picture, const QString& image_uid);
