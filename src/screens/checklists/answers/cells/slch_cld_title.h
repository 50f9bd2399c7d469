#pragma once

#include "modules/checklists/rows/list_rows.h"
#include "ui/controls.h"
#include "ui/lists/slch2.h"

class GH_Filter_Campos;

/// A title of the checklist, with its six counters. Tapping it folds or unfolds it.
class SLCH_CLD_Title : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_CLD_Title(GH_Filter_Campos* panel) : panel_(panel) {}

    CONTROL(Button, btn_Desplegar)
    CONTROL(Picture, img_Desplegar)
    CONTROL(Label, txt_Mprev_Code)
    CONTROL(Label, txt_Title)
    CONTROL(Label, txt_Green)
    CONTROL(Label, txt_Red)
    CONTROL(Label, txt_Blue)
    CONTROL(Label, txt_Yellow)
    CONTROL(Label, txt_Grey)
    CONTROL(Label, txt_White)

    void Set_Data(const std::shared_ptr<DO_CLD_Title>& title);

private:
    GH_Filter_Campos* panel_;
};

/// The heading of a group under a title.
class SLCH_CLD_SubTitle : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Label, txt_Mprev_Code)
    CONTROL(Label, txt_SubTitle)

    void Set_Data(const std::shared_ptr<DO_CLD_SubTitle>& subtitle);
};
