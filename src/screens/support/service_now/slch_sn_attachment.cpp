/*
 * Shows one attachment's file name and passes its two buttons on to the incident form. The cell
 * holds no pointer to the form but asks for the open instance at each use, and does nothing when
 * there is none.
 */
#include "screens/support/service_now/slch_sn_attachment.h"

#include "core/words.h"
#include "screens/support/service_now/gh_service_now.h"
#include "ui/dialogs/pop_up_handler.h"

void SLCH_SN_Attachment::Set_Data(const std::shared_ptr<DO_Service_Now_Attachment>& attachment) {
    attachment_ = attachment;
    txt_doc_name.set_text(attachment->file_name);
}

void SLCH_SN_Attachment::btn_View_Attach_OnClick() {
    if (GH_Service_Now* form = GH_Service_Now::Instance())
        form->open_attachment(*attachment_);
}

void SLCH_SN_Attachment::btn_Row_Trash_OnClick() {
    // Copies the id and not the cell, which may be gone or show another file when the answer
    // comes.
    Pop_Up_Handler::Create_Attach(
        word("txt_Delete_Data_Title"), word("txt_Delete_Data"), {}, word("txt_Accept"),
        [id = attachment_->attachment_id] {
            if (GH_Service_Now* form = GH_Service_Now::Instance())
                form->delete_attachment(id);
        },
        true);
}
