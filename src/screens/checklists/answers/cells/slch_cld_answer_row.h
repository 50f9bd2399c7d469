#pragma once

#include "screens/checklists/answers/cells/row_cell.h"

/// A question in the answer list. Its quick button gives the usual answers, and the other opens the editor.
class SLCH_CLD_Answer_Row : public Row_Cell {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Picture, img_Dot_1)
    CONTROL(Picture, img_Dot_2)
    CONTROL(Button, btn_Quick_Answer)
    CONTROL(Button, btn_Respuesta)

    void Set_Data(const std::shared_ptr<DO_CLD_Answer_Row>& row);

    Q_INVOKABLE void Btn_Quick_Answer_OnClick();
    Q_INVOKABLE void Btn_Answers_OnClick();

private:
    void show_question();
    void show_answer();
};
