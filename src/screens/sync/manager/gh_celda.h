#pragma once

#include "sync/binaries/binary_source.h"
#include "ui/lists/slch2.h"

/// A file of the download manager, to be ticked for download or, once it is here, for removal.
class GH_Celda_Fichero : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    GH_Celda_Fichero();

    CONTROL(Label, txt_Nombre_Fichero)
    CONTROL(Label, txt_Estado_Fichero)
    /// Stands where the download's toggle would, while there is none.
    CONTROL(Picture, img_Estado)
    CONTROL(Toggle, tgl_Seleccion_Descarga)
    CONTROL(Toggle, tgl_Seleccion_Borrado)

    void Set_Data(const std::shared_ptr<DO_repository>& row);
    /// The whole cell works its download's toggle.
    Q_INVOKABLE void Cell_OnClick();

private:
    void Add_Remove_File_From_List(bool selected);
    void Add_Remove_File_From_List_Removed(bool selected);

    Download_Item repository_;
};

/// A group of the download manager: a checklist, or a template or report of a critical operation.
class GH_Celda_Fichero_Group : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    GH_Celda_Fichero_Group();

    CONTROL(Label, txt_Nombre_Fichero)
    CONTROL(Label, txt_Estado_Fichero)
    CONTROL(Label, txt_CheckList_Name, Control::hidden)
    CONTROL(Label, txt_CheckList_Machine, Control::hidden)
    CONTROL(Label, txt_CheckList_Park, Control::hidden)
    CONTROL(Picture, img_Estado)
    CONTROL(Toggle, tgl_Seleccion)

    void Set_Data(const std::shared_ptr<DO_Repository_Group>& row);

private:
    void show_name();
    void Add_Remove_File_From_List(bool selected);

    Download_Group repository_;
};
