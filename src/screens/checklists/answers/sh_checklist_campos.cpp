/*
 * Starts the answer scene and takes the user out of it when the checklist can no longer stay open.
 * `Start` connects the events first, then fills the list, reopens the row that a pending job
 * belongs to and restores the scroll position. From then on the code reacts to signals.
 */
#include "screens/checklists/answers/sh_checklist_campos.h"

#include "core/log.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/download/data_sync_cld.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/upload/ih_checklist_sender.h"
#include "modules/pending_jobs/download/data_sync_manager.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/row_owner.h"
#include "screens/checklists/answers/answer_actions.h"
#include "screens/checklists/closing/closing.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "ui/dialogs/pop_up_handler.h"

void SH_CheckList_Campos::Start() {
    Debug_Handler::Debug_Message_Show("ALM-SCENE 21_CLD_Campos", Shared::modules::ALM);
    if (!Shared::CLD_Answer_Header)
        return;
    const QString header_uid = Shared::CLD_Answer_Header->Answer_header_uid;
    Data_Sync_Manager::Instance().Remove_Observer();
    leave_when_taken_away(header_uid);
    connect(&Answer_Events::Instance(), &Answer_Events::stored, &header, &GH_Ruta::refresh_cloud_soon);
    connect(&Job_Events::Instance(), &Job_Events::temporary_links_removed, this,
            &SH_CheckList_Campos::temporary_links_removed);
    Shared::From_APP_To_Pending_Jobs = true;

    gh_Filter_Campos.Init(header_uid);
    Control_Return_Pending_Jobs();
    // Comes last, so a kept position wins over the scroll to a row just above. Zero counts as
    // nothing kept.
    if (Shared::Pnl_Content_Y_Position != 0)
        gh_Filter_Campos.pnl_Scroll.Go_Scroll_Position(Shared::Pnl_Content_Y_Position);
}

void SH_CheckList_Campos::leave_when_taken_away(const QString& header_uid) {
    connect(&Data_Sync_CLD::Instance(), &Data_Sync_CLD::open_checklist_downloaded, this,
            [this] { leave_with(word("txt_Titulo_Aviso"), word("txt_Exit_From_Checklist_Downloaded")); });

    // The uid is copied into the lambda, which outlives this call and its reference parameter.
    const auto on_deleted = [this, header_uid](const QString& deleted_uid) {
        if (deleted_uid == header_uid)
            leave_with(word("txt_Aviso"), word("txt_Reasignado_Usuario"));
    };
    connect(&IH_Checklist_Sender::Instance(), &IH_Checklist_Sender::checklist_withdrawn, this, on_deleted);
}

void SH_CheckList_Campos::Control_Return_Pending_Jobs() {
    // The cast gives null for an empty `PJ_Row` and for a row of another type, and both end here.
    const auto row = std::dynamic_pointer_cast<DO_CLD_Answer_Row>(Shared::PJ_Row);
    if (!Shared::From_Pending_Jobs || !row)
        return;
    // A row that is filtered out gives -1, which `go_to` ignores; its editor opens all the same.
    gh_Filter_Campos.go_to(gh_Filter_Campos.Get_Next_Answer_Row_To_Show(*row));
    IH_PopUp_Row_Handler::Create_Row(*row);
}

void SH_CheckList_Campos::temporary_links_removed(Shared::PJ_Types origin, const QString& row_uid) {
    if (origin != Shared::PJ_Types::CLD)
        return;
    // A save that takes several jobs off rows says so once.
    if (!temporary_links_notice_)
        temporary_links_notice_ =
            Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Borrado_Pendientes_Temporales"));
    // Sent as a stored answer, the row reaches the list, the header and the statistics pie by
    // their usual connections. The `false` says that it does not come from the editor.
    if (const auto row = DAO_CLD_Answer_Row::Select_Row_By_Uid(row_uid))
        emit Answer_Events::Instance().stored({*row}, false);
}

void SH_CheckList_Campos::leave_with(const QString& title, const QString& message) {
    // `std::exchange` returns the old value, so a second signal finds `leaving_` set and opens no
    // second dialog.
    if (!std::exchange(leaving_, true))
        Pop_Up_Handler::Create_Aceptar(title, message, leave_checklist);
}
