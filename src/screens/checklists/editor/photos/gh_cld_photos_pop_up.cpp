/*
 * Lists the photos of one row from a copy and narrows them by four filters.
 * Open_Photos_CLD_Pop_Up() takes the copy once; a change of filter leads to show_photos(), which
 * puts the photos that pass into the list and leaves photos_ whole. A removal goes to
 * Edited_Photos as well as to the copy, and the panel is then told to count again. Attaching
 * closes the pop-up and goes on in the panel.
 */
#include "screens/checklists/editor/photos/gh_cld_photos_pop_up.h"

#include "core/dates.h"
#include "screens/checklists/editor/photos/edited_photos.h"
#include "screens/checklists/editor/photos/photo_panel.h"
#include "screens/checklists/editor/photos/slch_cld_answer_photo.h"
#include "ui/dialogs/pop_up_handler.h"

using Photo = DO_CLD_Answer_Row_Photo;

void GH_CLD_Photos_Pop_Up::Open_Photos_CLD_Pop_Up(Photo_Panel& panel) {
    auto* pop_up = Pop_Up_Handler::open<GH_CLD_Photos_Pop_Up>(path);
    pop_up->panel_ = &panel;
    // Start() is what first lists these, so it has to run after this assignment.
    pop_up->photos_ = Edited_Photos::of(panel.row_uid());
}

void GH_CLD_Photos_Pop_Up::Start() {
    slh_Documents.add_cell<SLCH_CLD_Answer_Photo>("Checklists/AnswerPhotoCell.qml", this);
    for (const Input* field : {&IF_PhotoID, &IF_Photo_Name, &IF_Photo_Created_By})
        connect(field, &Input::text_changed, this, &GH_CLD_Photos_Pop_Up::show_photos);
    connect(&IF_Photo_Date, &Input::text_changed, this, [this] {
        day_ = Data_Tools::Get_Date_And_Hour(IF_Photo_Date.text()).value_or(day_);
        show_photos();
    });
    // While it is typed, the list keeps the last day that was read; what is left in the field must be one.
    connect(&IF_Photo_Date, &Input::edited, this, [this] { IF_Photo_Date.set_invalid(false); });
    connect(&IF_Photo_Date, &Input::committed, this, [this](const QString& text) {
        if (!text.trimmed().isEmpty())
            IF_Photo_Date.take_time();
    });
    show_photos();
}

bool GH_CLD_Photos_Pop_Up::passes_filters(const Photo& photo) const {
    const auto holds = [](const QString& text, const QString& part) { return part.isEmpty() || text.contains(part); };
    // The day that the list shows, which is the device's.
    const auto taken = SLCH_CLD_Answer_Photo::taken_at(photo);
    // Parts match anywhere and by case: 1 in the number field keeps photos 1, 10 and 21. A time
    // that cannot be read is compared as its raw text.
    return holds(QString::number(photo.Answer_row_uid_photo_id), IF_PhotoID.text()) &&
           holds(photo.Answer_row_photo_name, IF_Photo_Name.text()) &&
           holds(taken ? taken->to_string("yyyy-MM-dd") : photo.Changed_at, day_) &&
           holds(photo.User_Uid, IF_Photo_Created_By.text());
}

void GH_CLD_Photos_Pop_Up::show_photos() {
    Answer_Photos shown = photos_;
    std::erase_if(shown, [this](const Photo& photo) { return !passes_filters(photo); });
    slh_Documents.Add_NoRepaint(shown);
}

void GH_CLD_Photos_Pop_Up::Delete_CLD_Photo(const Photo& photo) {
    Edited_Photos::remove(photo);
    // The copy is not read again, so the others keep their numbers: without 2, the list shows 1
    // and 3.
    std::erase_if(photos_, [&](const Photo& listed) { return listed.Get_UID() == photo.Get_UID(); });
    show_photos();
    if (panel_)
        panel_->Update_Camera_Img_CLD_Counter();
}

void GH_CLD_Photos_Pop_Up::Btn_Attach_OnClick() {
    Destroy();
    if (panel_)
        panel_->First_Photo();
}
