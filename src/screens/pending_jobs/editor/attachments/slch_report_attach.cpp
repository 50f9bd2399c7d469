/*
 * Draws one attachment of a job and passes its taps on. Set_Data fills the common labels, then
 * show_write handles a row that carries its own content and show_stored one that Maximo has;
 * between them they decide which buttons and notices are visible. Opening, downloading and
 * deleting run the callbacks set on the row by its list.
 */
#include "screens/pending_jobs/editor/attachments/slch_report_attach.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/queries/person_names.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/views/vdo_report_attach.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

using Server_Config::Write_Mode;

void SLCH_Report_Attach::Set_Data(const std::shared_ptr<VDO_Report_Attach>& row) {
    row_ = row;
    // Only show_write fills this, so the content of an earlier row must not stay behind.
    content_.reset();
    txt_doc_name.set_text(row->doc_name);
    QStringList made{row->create_date, person_name(row->createby)};
    // Drops whichever part is empty, so that a lone date or name has no separator beside it.
    made.removeAll(QString());
    txt_create.set_text(made.join(" · "));
    txt_doctype.set_visible(row->ownertable == Owner_Table::work_order);
    txt_doctype.set_text(word(row->doctype == "Certificados" ? "txt_Certificate_Attach" : "txt_Attachment_Normal"));
    if (row->local_data)
        show_write(*row);
    else
        show_stored(*row);
}

void SLCH_Report_Attach::show_write(const VDO_Report_Attach& row) {
    btn_Download.hide();
    btn_Row_Trash.hide();
    DO_Attach_Document_Content content;
    content.Document = row.doc_name;
    content.Documentdata = row.documentdata;
    // Holds just the name and the data, as the row has them; the other fields keep their defaults.
    content_ = std::move(content);

    const bool carried = !row.documentdata.isEmpty();
    // A refused write shows the way to the conflicts instead of its state, and returns before the
    // part for writes still waiting.
    if (row.isConflict) {
        btn_Open.set_visible(carried);
        pnl_Not_Saved.hide();
        pnl_Conflict.show();
        btn_Conflict.set_text(word("txt_Conflict_GOTO"));
        return;
    }
    pnl_Conflict.hide();
    pnl_Not_Saved.show();
    // A write without a mode is shown as a creation.
    const Write_Mode mode = row.Write_Mode.value_or(Write_Mode::Create);
    // A change of an attachment's record carries nothing to open.
    btn_Open.set_visible(mode == Write_Mode::Create || (mode == Write_Mode::Delete && carried));
    txt_Write_State.set_text(word(mode == Write_Mode::Delete   ? "txt_Write_State_Delete"
                                  : mode == Write_Mode::Modify ? "txt_Write_State_Modify"
                                                               : "txt_Write_State_Create"));
}

void SLCH_Report_Attach::show_stored(const VDO_Report_Attach& row) {
    pnl_Not_Saved.hide();
    pnl_Conflict.hide();
    btn_Row_Trash.set_visible(row.canBeDeleted);
    // Exactly one of the two buttons is shown: open when the content is on the device, download
    // when it is not.
    const bool on_device = DAO_Attach::Has_Local_Document_Binary(row.to_document());
    btn_Download.set_visible(!on_device);
    btn_Open.set_visible(on_device);
}

void SLCH_Report_Attach::Btn_Download_OnClick() {
    if (row_ && row_->on_download)
        row_->on_download(*row_);
}

void SLCH_Report_Attach::Btn_Open_OnClick() {
    if (!row_ || !row_->on_open)
        return;
    // A stored content is read only now: it may be large, and the list draws many cells.
    const auto content = row_->local_data ? content_ : DAO_Attach::Get_Local_Document_Binary(row_->to_document());
    // Nothing happens if the content cannot be found.
    if (content)
        row_->on_open(row_->doc_name, *content);
}

void SLCH_Report_Attach::Btn_Row_Trash_OnClick() {
    if (!row_ || !row_->on_delete)
        return;
    // The question is answered later, when the list may have been filled again, so the callback
    // holds its own share of the row to keep it alive.
    Pop_Up_Handler::Create_QOD(
        word("txt_Delete_Data_Title"), word("txt_Delete_Data"), {}, word("txt_Aceptar"),
        [row = row_] {
            if (row->on_delete)
                row->on_delete(*row);
        },
        true);
}

void SLCH_Report_Attach::Btn_Go_To_Conflictos() {
    // Set before the scene changes, so that the page is already chosen when the conflicts open.
    Shared::conflict_Page = Shared::Conflict_Page::Attach;
    Navigation::To_Next_Scene(App_Config::Pending_Conflict_List);
}
