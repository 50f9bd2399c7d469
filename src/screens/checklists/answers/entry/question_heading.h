#pragma once

#include "core/app_config.h"
#include "ui/controls.h"
#include "ui/scenes/handler.h"

struct DO_CLD_Answer_Header;
struct DO_CLD_Answer_Row;

/// The wind farm and the turbine of a checklist, as far as they are on the device.
QString place_of(const DO_CLD_Answer_Header& header);

/// The part of a pop-up that says which question of the open checklist it is about; `QuestionHeading` shows it.
class Question_Heading : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of a pop-up's handler")

public:
    CONTROL(Label, txt_Parque_Maquina_Header)
    CONTROL(Label, txt_Name_Header)
    CONTROL(Label, txt_Mprev_Code_Group)
    CONTROL(Label, txt_Question_Description_Group)
    CONTROL(Label, txt_Mprev_Code)
    CONTROL(Label, txt_Question_Description)

    /// The question's description is cut at that many characters; a tap on it shows it whole.
    void show(const DO_CLD_Answer_Row& row, int length = App_Config::MAX_DESCRIPTIONS_QUESTION_OUTSIDE_LENGHT);

    Q_INVOKABLE void Btn_ShowDescription_OnClick();

private:
    QString question_description_;
};
