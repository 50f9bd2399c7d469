/*
 * Declares the cell that shows an unsent request, with a click handler for each of its two buttons
 * that QML can call.
 */
#pragma once

#include "screens/support/list/sat_list_rows.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/lists/slch2.h"

// Declared here and not included, as a pointer to it is all this header needs.
class GH_SAT_Menu;

/// A request not yet sent: opened to go on with it, or thrown away.
class SLCH_SAT_Open : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_SAT_Open(GH_SAT_Menu* menu) : menu_(menu) {}

    CONTROL(Button, btn_Open)
    CONTROL(Button, btn_Trash)
    CONTROL(Label, txt_Fecha)
    CONTROL(Label, txt_Nombre)
    CONTROL(Label, txt_Parque)
    CONTROL(Label, txt_Maquina)
    CONTROL(Label, txt_Tecnico)

    void Set_Data(const std::shared_ptr<DO_SAT_Open>& request);

    Q_INVOKABLE void btn_Open_OnClick();
    Q_INVOKABLE void btn_Trash_OnClick();

private:
    // Not owned by the cell.
    GH_SAT_Menu* menu_;
    // Shared ownership keeps the row alive while the cell holds it.
    std::shared_ptr<DO_SAT_Open> request_;
};
