/*
 * Shows one photo of the pop-up's list. Opening reads the file through Edited_Photos and picks a
 * viewer; deleting is left to the pop-up. Both work on the copy that Set_Data() took last, so it
 * must have run before a click.
 */
#include "screens/checklists/editor/photos/slch_cld_answer_photo.h"

#include "core/shared.h"
#include "screens/checklists/editor/photos/edited_photos.h"
#include "screens/checklists/editor/photos/gh_cld_photos_pop_up.h"
#include "ui/viewers/ih_open_img_file.h"
#include "ui/viewers/sh_pdf_viewer.h"

void SLCH_CLD_Answer_Photo::Set_Data(const std::shared_ptr<DO_CLD_Answer_Row_Photo>& photo) {
    photo_ = *photo;
    txt_PhotoID.set_text(QString::number(photo_.Answer_row_uid_photo_id));
    txt_Photo_Name.set_text(photo_.Answer_row_photo_name);
    const auto taken = taken_at(photo_);
    txt_Photo_Date.set_text(taken ? taken->to_string(Shared::time_Format()) : photo_.Changed_at);
    txt_Photo_Created_By.set_text(photo_.User_Uid);
    btn_Open.set_visible(QStringList{"jpg", "jpeg", "png", "pdf"}.contains(photo_.Answer_row_photo_ext));
}

std::optional<Date_Time> SLCH_CLD_Answer_Photo::taken_at(const DO_CLD_Answer_Row_Photo& photo) {
    const auto utc = Date_Time::parse_any(photo.Changed_at);
    // At UTC+2, 23:30 on the 4th becomes 01:30 on the 5th, and the pop-up filters by that later
    // day.
    return utc ? std::optional(utc->to_local()) : std::nullopt;
}

void SLCH_CLD_Answer_Photo::Btn_Open_OnClick() {
    const std::optional<QByteArray> content = Edited_Photos::content_of(photo_);
    if (!content)
        return;
    // Whatever is not a PDF goes to the image viewer; btn_Open is visible for three image
    // extensions and pdf alone.
    if (photo_.Answer_row_photo_ext == u"pdf")
        SH_PDF_Viewer::Open_PDF_Viewer(*content, photo_.Answer_row_photo_name);
    else
        IH_Open_Img_File::Open_Image(photo_.Answer_row_photo_name, *content);
}

void SLCH_CLD_Answer_Photo::Btn_Delete_OnClick() {
    list_->Delete_CLD_Photo(photo_);
}
