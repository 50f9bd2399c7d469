#pragma once

#include "modules/checklists/rows/do_cld_answer_row.h"
#include "ui/scenes/handler.h"

/// The editor's way to the pictures and documents that explain its question.
class Reference_Panel : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the editor")

public:
    CONTROL(Button, go_btn_ImageMiniature, Control::hidden)
    CONTROL(Picture, img_ImageMiniature)
    CONTROL(Button, btn_Repository, Control::hidden)

    void show(const DO_CLD_Answer_Row& row);

    Q_INVOKABLE void Btn_Document_OnClick();
    Q_INVOKABLE void Btn_Image_OnClick();

private:
    DO_CLD_Answer_Row row_;
};
