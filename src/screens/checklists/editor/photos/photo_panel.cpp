/*
 * Keeps the photo button in step with the photos of the current row. The count is read afresh from
 * Edited_Photos, so whatever changes the photos has to call Update_Camera_Img_CLD_Counter()
 * afterwards. A click goes to the attachment dialog when there are no photos and to the pop-up
 * otherwise; the pop-up calls back into this panel.
 */
#include "screens/checklists/editor/photos/photo_panel.h"

#include "core/owned.h"
#include "core/words.h"
#include "screens/checklists/editor/photos/edited_photos.h"
#include "screens/checklists/editor/photos/gh_cld_photos_pop_up.h"
#include "ui/capture/attachments/ih_new_attach.h"
#include "ui/dialogs/pop_up_handler.h"

void Photo_Panel::show(const QString& row_uid) {
    row_uid_ = row_uid;
    Update_Camera_Img_CLD_Counter();
}

void Photo_Panel::Update_Camera_Img_CLD_Counter() {
    const std::size_t count = Edited_Photos::of(row_uid_).size();
    img_Camera.set_text(word(count > 0 ? "txt_Editor_See_Photos" : "txt_Editor_Add_Photo"));
    img_Camera.set_symbol(count > 0 ? "photo_camera" : "add_a_photo");
    txt_Photos_Count.set_text(QString::number(count));
    txt_Photos_Count.set_visible(count > 0);
}

void Photo_Panel::Btn_Photo_OnClick() {
    if (Edited_Photos::of(row_uid_).empty())
        First_Photo();
    else
        GH_CLD_Photos_Pop_Up::Open_Photos_CLD_Pop_Up(*this);
}

void Photo_Panel::First_Photo() {
    const QPointer<IH_New_Attach> dialog = IH_New_Attach::Show_New_Attach();
    dialog->Mediator_Register(owned(this, [this, dialog](const QString& name, const QVariantList& more) {
        // row_uid_ is read when the dialog answers, so the photo goes to the row that the panel
        // has by then.
        Edited_Photos::add(row_uid_, name, more[IH_New_Attach::content].toByteArray());
        dialog->Hide();
        set_missing(false);
        Update_Camera_Img_CLD_Counter();
    }));
}

void Photo_Panel::offer_removal(std::function<void()> on_removed) {
    // Without photos there is no question, and on_removed is not called.
    if (Edited_Photos::of(row_uid_).empty())
        return;
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Message_Change_Photos"), owned(this, [this, on_removed] {
                                      Edited_Photos::remove_all(row_uid_);
                                      Update_Camera_Img_CLD_Counter();
                                      // Called last, when the photos are gone and the counter
                                      // agrees.
                                      on_removed();
                                  }));
}
