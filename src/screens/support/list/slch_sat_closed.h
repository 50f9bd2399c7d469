#pragma once

#include "screens/support/list/sat_list_rows.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/lists/slch2.h"

class GH_SAT_Menu;

/// A request that the desk has: opened to follow it, or removed once the desk has finished with it.
class SLCH_SAT_Closed : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_SAT_Closed(GH_SAT_Menu* menu) : menu_(menu) {}

    CONTROL(Button, btn_Open)
    CONTROL(Button, btn_Trash, Control::hidden)
    CONTROL(Label, txt_Fecha)
    CONTROL(Label, txt_ID)
    CONTROL(Label, txt_Nombre)
    CONTROL(Label, txt_Parque)
    CONTROL(Label, txt_Maquina)
    CONTROL(Label, txt_Supervisor)
    CONTROL(Label, txt_Descripcion)
    CONTROL(Label, txt_Estado)

    void Set_Data(const std::shared_ptr<DO_SAT_Close>& request);

    Q_INVOKABLE void btn_Open_OnClick();
    Q_INVOKABLE void btn_Trash_OnClick();

private:
    GH_SAT_Menu* menu_;
    std::shared_ptr<DO_SAT_Close> request_;
};
