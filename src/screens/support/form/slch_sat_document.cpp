/*
 * Fills one document cell and passes its button presses to the form. Set_Data must run before any
 * press, because the handlers read document_.
 */
#include "screens/support/form/slch_sat_document.h"

#include "core/owned.h"
#include "core/words.h"
#include "screens/support/form/ih_sat_campos.h"
#include "ui/dialogs/pop_up_handler.h"

void SLCH_SAT_Document::Set_Data(const std::shared_ptr<DO_SAT_Document>& document) {
    document_ = document;
    txt_doc_name.set_text(document->Name);
    const bool viewable = form_->can_view(*document);
    btn_View_Attach.set_visible(viewable);
    btn_Download_Attach.set_visible(!viewable);
    btn_Row_Trash.set_visible(form_->can_remove_documents());
}

void SLCH_SAT_Document::btn_View_Attach_OnClick() {
    form_->open_document(*document_);
}

void SLCH_SAT_Document::btn_Download_Attach_OnClick() {
    form_->download_document(document_->Document_Uid);
}

void SLCH_SAT_Document::btn_Row_Trash_OnClick() {
    // The uid is copied into the callback, so the answer applies to the document asked about even
    // if the cell has been given another one meanwhile.
    Pop_Up_Handler::Create_Attach(
        word("txt_Delete_Data_Title"), word("txt_Delete_Data"), {}, word("txt_Accept"),
        owned(form_, [form = form_, uid = document_->Document_Uid] { form->remove_document(uid); }), true);
}
