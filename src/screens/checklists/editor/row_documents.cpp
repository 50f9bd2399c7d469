/*
 * Decides by their number how a question's references open: a single one directly, several in the
 * shared list. Document_OnClick() reads the pictures in either case, because a list of several
 * documents carries them too.
 */
#include "screens/checklists/editor/row_documents.h"

#include "core/app_config.h"
#include "core/words.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/checklists/rows/do_cld_answer_row.h"
#include "screens/checklists/editor/references/ih_cld_attachment_documents.h"
#include "screens/documents/open_repository.h"
#include "ui/dialogs/ih_image_popup.h"
#include "ui/dialogs/pop_up_handler.h"

namespace {

using DAO_CLD_Answer_Row_Image::Images;

void open_documents(const std::vector<DO_CLD_repository>& documents, const Images& images) {
    // The documents button is made visible by another query than the one that fills this list, so
    // the list may still be empty here.
    if (documents.empty()) {
        Pop_Up_Handler::Create_Aceptar("ERROR", word("txt_Documento_Asociado_No_Disponible") + ", " +
                                                    word("txt_Contacte_Administrador"));
    } else if (documents.size() == 1) {
        // A single document opens without the question's pictures, which have a button of their
        // own.
        DAO_KEL_repository::Open_Repository(documents.front());
    } else {
        IH_CLD_Attachment_Documents::Open_CLD_Attachment_Documents(documents, images);
    }
}

void open_images(const Images& images) {
    // With no pictures nothing opens and no message is shown.
    if (images.size() == 1)
        IH_Image_PopUp::Instance_Image_PopUp(images.front().Image_uid, App_Config::DB_Checklist_Binary);
    else if (!images.empty())
        IH_CLD_Attachment_Documents::Open_CLD_Attachment_Documents({}, images);
}

} // namespace

void Document_OnClick(const DO_CLD_Answer_Row& answer_Row, bool from_Document) {
    const Images images = DAO_CLD_Answer_Row_Image::Select_Images_By_Answer_Row_Uid(answer_Row.Answer_row_uid);
    if (from_Document)
        open_documents(DAO_CLD_Answer_Row_Repository::documents_of(answer_Row.Answer_row_uid), images);
    else
        open_images(images);
}
