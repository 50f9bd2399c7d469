#pragma once

#include "modules/checklists/rows/do_cld_answer_row_photo.h"
#include "ui/calendar/ih_inputdate.h"
#include "ui/lists/slh2.h"
#include "ui/scenes/handler.h"

#include <QPointer>

class Photo_Panel;

/// The photos of the row in the editor, to look at, remove or add to.
class GH_CLD_Photos_Pop_Up : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened as a pop-up")

public:
    static constexpr const char* path = "00_Prefabs/Checklist/pnl_Photos_CLD";

    static void Open_Photos_CLD_Pop_Up(Photo_Panel& panel);

    CONTROL(Input, IF_PhotoID)
    CONTROL(Input, IF_Photo_Name)
    CONTROL(IH_InputDate, IF_Photo_Date, IH_InputDate::date_only)
    CONTROL(Input, IF_Photo_Created_By)
    CONTROL(SLH2, slh_Documents)

    void Delete_CLD_Photo(const DO_CLD_Answer_Row_Photo& photo);

    Q_INVOKABLE void Btn_Attach_OnClick();

private:
    void Start() override;
    bool passes_filters(const DO_CLD_Answer_Row_Photo& photo) const;
    void show_photos();

    QPointer<Photo_Panel> panel_;
    Answer_Photos photos_; ///< with the numbers that they had at the opening
    QString day_;          ///< the last readable date of its field, as the photos write it
};
