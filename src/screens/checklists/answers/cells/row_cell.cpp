/*
 * Keeps the row of a list cell and fills the parts that questions and information rows share. A
 * cell must stay with one question: its pictures and documents are looked up for the first row
 * only, while later calls just swap the data.
 */
#include "screens/checklists/answers/cells/row_cell.h"

#include "core/words.h"
#include "modules/checklists/queries/question_lookups.h"
#include "screens/checklists/editor/row_documents.h"
#include "ui/dialogs/pop_up_handler.h"

bool Row_Cell::take(std::shared_ptr<const DO_CLD_Answer_Row> row) {
    // The new row is kept in either case. An old one means that the lookups below are done, and
    // repeating them would list each picture twice.
    if (std::exchange(data_, std::move(row)))
        return false;
    const QString& uid = data_->Answer_row_uid;
    for (const DO_CLD_Answer_Row_Image& image : DAO_CLD_Answer_Row_Image::Select_Images_By_Answer_Row_Uid(uid))
        image_uids_ << image.Image_uid;
    txt_Mprev_Code.set_text(data_->Mprev_code);
    img_Has_Photo.set_visible(!image_uids_.isEmpty());
    btn_Repository.set_visible(!DAO_CLD_Answer_Row_Repository::Select_Repositorys_By_Answer_Row_Uid(uid).empty());
    return true;
}

void Row_Cell::Btn_ShowDescription_OnClick() {
    Pop_Up_Handler::Create_Aceptar(word("txt_Title_QuestionDescription_Popup"), data_->Question_description);
}

void Row_Cell::Btn_Image_OnClick() {
    Document_OnClick(*data_, false);
}

void Row_Cell::Btn_Document_OnClick() {
    Document_OnClick(*data_, true);
}
