#pragma once

#include "core/app_config.h"
#include "screens/shell/header/gh_ruta.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/lists/slh2.h"

/// The lock-out tools of the open report's template, each to be ticked before the steps.
class SH_OC_Loto_Tool : public Handler, public In_Scene<SH_OC_Loto_Tool> {
    Q_OBJECT
    QML_ELEMENT

public:
    SH_OC_Loto_Tool();

    CONTROL(GH_Ruta, header)
    CONTROL(Label, txt_Report)
    CONTROL(Label, txt_OC_Error_EPIS, Control::hidden)
    CONTROL(SLH2, pnl_Scroll)
    CONTROL(Button, btn_Continue)
    CONTROL(Button, btn_Cancel)

    Q_INVOKABLE void Btn_Continue_OnClick();
    Q_INVOKABLE void Btn_Cancel_OnClick();

private:
    void Start() override { _Default_Values(); }
    void _Default_Values();
};
