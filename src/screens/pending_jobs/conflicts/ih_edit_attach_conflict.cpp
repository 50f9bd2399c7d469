/*
 * Lets the user correct one refused attachment write and send it again, or retry a refused
 * deletion. The editor works on its own copy of the conflict, from which load() sets up all the
 * controls; choosing another document changes that copy and runs load() again. The new content is
 * also kept apart, for the resend. Once the write is handed over, the caller is told and the
 * editor destroys itself.
 */
#include "screens/pending_jobs/conflicts/ih_edit_attach_conflict.h"

#include "core/words.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/write_back/conflict_actions.h"
#include "net/api_security.h"
#include "ui/capture/attachments/ih_new_attach.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/viewers/ih_open_img_file.h"
#include "ui/viewers/sh_pdf_viewer.h"

#include <QFileInfo>

using Server_Config::Write_Mode;

void IH_Edit_Attach_Conflict::open(const VDO_Attach_Conflict& conflict, std::function<void()> on_sent) {
    auto* editor = Pop_Up_Handler::open<IH_Edit_Attach_Conflict>(path);
    // The name error goes away as soon as the name is edited.
    connect(&editor->IF_docname, &Input::edited, editor, [editor] { editor->txt_Attach_Name_Error.hide(); });
    // The conflict has to be in place before load(), which reads everything from it.
    editor->loaded_ = conflict;
    editor->on_sent_ = std::move(on_sent);
    editor->load();
}

void IH_Edit_Attach_Conflict::load() {
    IF_Attachment_Refering.set_visible(loaded_.ownertable == Owner_Table::work_order);
    IF_Attachment_Refering.set_text(word("txt_Attach_conflict_ot_refering") + ": " + loaded_.ownerid);
    IF_docname.set_text(loaded_.doc_name);
    IF_conflict.set_text(loaded_.conflict);
    // Empty data means that the content is not on the device: the notice is shown and there is
    // nothing to open.
    const bool on_device = !loaded_.documentdata.isEmpty();
    txt_Not_Downloaded.set_visible(!on_device);
    btn_Open.set_enabled(on_device);

    // A refused deletion can only be retried, so the name is locked and the choice of a new
    // document is hidden. A mode that is neither Delete nor Modify is shown as a creation.
    const bool deleting = loaded_.mode == Write_Mode::Delete;
    btn_Save.set_visible(!deleting);
    btn_Delete_Retry.set_visible(deleting);
    IF_docname.set_read_only(deleting);
    btn_new_doc.set_visible(!deleting);
    txt_Conflict_Mode.set_text(word(deleting                             ? "txt_Conflict_Mode_Delete"
                                    : loaded_.mode == Write_Mode::Modify ? "txt_Conflict_Mode_Modify"
                                                                         : "txt_Conflict_Mode_Create"));
}

void IH_Edit_Attach_Conflict::Btn_Accept_OnClick() {
    // No result means that the name cannot be used: the error is shown and the editor stays open
    // with nothing sent.
    const auto name = Conflict_Actions::attachment_name(IF_docname.text(), loaded_.doc_name);
    if (!name) {
        txt_Attach_Name_Error.set_text(word("txt_Attach_Name_Error"));
        txt_Attach_Name_Error.show();
        return;
    }
    Conflict_Actions::resend_attachment(loaded_.PK, *name, new_content_);
    // Called through a copy, so the function lives until it returns even if the member changes
    // meanwhile. The editor is destroyed last.
    if (const auto sent = on_sent_)
        sent();
    Destroy();
}

void IH_Edit_Attach_Conflict::Btn_ReAdd_Attachment() {
    new_attachment_ = IH_New_Attach::Show_New_Attach();
    new_attachment_->Mediator_Register(owned(this, [this](const QString& name, const QVariantList& more) {
        // The name and content replace those of the copy, so that load() shows them and the open
        // button works on the new document before it is sent.
        loaded_.doc_name = name;
        loaded_.documentdata = more[IH_New_Attach::content].toByteArray();
        new_content_ = loaded_.documentdata;
        if (new_attachment_)
            new_attachment_->Hide();
        load();
    }));
}

void IH_Edit_Attach_Conflict::Btn_Open_OnClick() {
    const auto bytes = API_Security::Decode_Base64b(loaded_.documentdata);
    if (!bytes)
        return;
    // Lower case makes "Photo.JPG" count as "jpg". An extension in neither list opens nothing.
    const QString extension = QFileInfo(loaded_.doc_name).suffix().toLower();
    if (QStringList{"jpg", "jpeg", "png", "gif", "tif"}.contains(extension))
        IH_Open_Img_File::Open_Image(loaded_.doc_name, *bytes);
    else if (QStringList{"pdf", "doc", "docx"}.contains(extension))
        SH_PDF_Viewer::Open_PDF_Viewer(*bytes, loaded_.doc_name);
}
