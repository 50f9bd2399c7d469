#pragma once

#include "ui/capture/signature/pizarra.h"
#include "ui/controls/button.h"
#include "ui/controls/form_focus.h"
#include "ui/controls/input.h"
#include "ui/scenes/handler.h"

/// The pop-up in which the open checklist is signed. It starts with the signature that the checklist has, which a new
/// one replaces.
class GH_Signature : public Handler {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* path = "00_Prefabs/CheckList/pnl_Signature";

    static void Init_Signature();

    CONTROL(Pizarra, pizarra)
    CONTROL(Input, IF_Author)
    /// What is missing, once an accept has been refused.
    CONTROL(Label, txt_Missing)
    CONTROL(Button, btn_Aceptar)
    CONTROL(Button, btn_Borrar)
    CONTROL(Button, btn_Cancelar)
    CONTROL(Form_Focus, first_wrong)

    Q_INVOKABLE void Btn_Aceptar_OnClick();
    Q_INVOKABLE void Btn_Borrar_OnClick();
    Q_INVOKABLE void Btn_Cancelar_OnClick() { Destroy(); }

private:
    void Start() override;
    void Create_Signature(const QImage& signature);
    void show_missing();

    bool shows_stored_ = false;
};
