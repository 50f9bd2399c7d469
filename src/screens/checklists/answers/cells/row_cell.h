#pragma once

#include "modules/checklists/rows/do_cld_answer_row.h"
#include "ui/controls.h"
#include "ui/lists/slch2.h"

/// What the cells of a question and of an information row share: the code, the text, and the ways to the row's
/// reference pictures and documents.
class Row_Cell : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    CONTROL(Label, txt_Mprev_Code)
    CONTROL(Label, txt_Description)
    CONTROL(Button, img_Has_Photo)
    CONTROL(Button, btn_Repository)

    Q_INVOKABLE void Btn_ShowDescription_OnClick();
    Q_INVOKABLE void Btn_Image_OnClick();
    Q_INVOKABLE void Btn_Document_OnClick();

protected:
    /// True the first time, when it also reads what no answer changes.
    bool take(std::shared_ptr<const DO_CLD_Answer_Row> row);
    const DO_CLD_Answer_Row& data() const { return *data_; }
    const QStringList& image_uids() const { return image_uids_; }

private:
    std::shared_ptr<const DO_CLD_Answer_Row> data_;
    QStringList image_uids_;
};
