#pragma once

#include "core/date_time.h"
#include "modules/checklists/rows/do_cld_answer_row_photo.h"
#include "ui/lists/slch2.h"

class GH_CLD_Photos_Pop_Up;

/// One photo, or other file, of the row in the editor.
class SLCH_CLD_Answer_Photo : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_CLD_Answer_Photo(GH_CLD_Photos_Pop_Up* list) : list_(list) {}

    CONTROL(Label, txt_PhotoID)
    CONTROL(Label, txt_Photo_Name)
    CONTROL(Label, txt_Photo_Date)
    CONTROL(Label, txt_Photo_Created_By)
    CONTROL(Button, btn_Open)

    void Set_Data(const std::shared_ptr<DO_CLD_Answer_Row_Photo>& photo);

    /// When the photo was taken, by the device's clock; the time that it holds is UTC. Nothing when it is unreadable.
    static std::optional<Date_Time> taken_at(const DO_CLD_Answer_Row_Photo& photo);

    Q_INVOKABLE void Btn_Open_OnClick();
    Q_INVOKABLE void Btn_Delete_OnClick();

private:
    GH_CLD_Photos_Pop_Up* list_;
    DO_CLD_Answer_Row_Photo photo_;
};
