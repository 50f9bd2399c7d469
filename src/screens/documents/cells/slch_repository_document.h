/*
 * Declares the row for one document, which keeps the document between being filled and being
 * tapped.
 */
#pragma once

#include "ui/lists/slch2.h"

struct DO_KEL_repository;

/// A document, which opens with a tap once it is downloaded.
class SLCH_Repository_Document : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Button, btn_Open)
    CONTROL(Label, txt_Codigo_Documento)
    CONTROL(Label, txt_Tipo_Documento)
    CONTROL(Label, txt_Mantenimiento)
    CONTROL(Label, txt_Descripcion_Documento)
    CONTROL(Label, txt_Version)

    void Set_Data(const std::shared_ptr<DO_KEL_repository>& document);
    // Needs an earlier Set_Data(), since it reads the stored document.
    Q_INVOKABLE void OnClick();

private:
    // Shared ownership keeps the document alive for as long as the row shows it.
    std::shared_ptr<DO_KEL_repository> document_;
};
