#pragma once

#include "screens/sync/manager/gh_repository_module.h"
#include "sync/binaries/binary_source.h"
#include "ui/lists/slh.h"

/// The files or the groups of one module in the download manager, with their filters and what can be done to them.
class GH_Item_Scroll : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the download manager")

public:
    GH_Item_Scroll();

    CONTROL(GH_Repository_Module, progress)
    CONTROL(Input, if_Nombre_Archivo)
    CONTROL(Dropdown, dd_Estado)
    CONTROL(SLH, slh)
    // The two switches that select all.
    CONTROL(Button, btn_Descargar)
    CONTROL(Button, btn_Borrar)
    CONTROL(Button, btn_Descargar_Seleccion)
    CONTROL(Button, btn_Borrar_Seleccion)

    void list(DO_repository::Module module);
    /// Draws that row again, if it is listed.
    void row_changed(const std::shared_ptr<DO>& row);
    void Update_GUI();

    // These two take in the rows that the filters hide.
    Q_INVOKABLE void Add_Remove_All_Files_To_List();
    Q_INVOKABLE void Add_Remove_All_Files_To_List_Removed();
    Q_INVOKABLE void onClick_Download();
    Q_INVOKABLE void onClick_Remove();

private:
    /// What a file and a group have in common. The pointers are into `row`.
    struct Held {
        std::shared_ptr<IListable> row;
        const DO_repository::Repository_Status* status;
        bool* selected;
    };

    DO_repository::Module module() const { return progress.module(); }
    Download_Items marked_for_removal() const;
    void Filters_Change();
    void remove_marked();
    void redraw();

    std::vector<Held> held_; ///< By name.
};
