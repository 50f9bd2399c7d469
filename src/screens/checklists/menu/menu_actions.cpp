/*
 * Carries out what the menu does to a checklist, with the checks that each action needs. open()
 * looks at the status and the work order, then Enter_To_Checklist() wants questions and pictures
 * on the device before it hands the header to the next scene through Shared. close() and suspend()
 * ask first, then work on the header as stored and not as listed. What follows a dialog is passed
 * to it as a callback that holds the menu by reference, so the menu must outlive the dialog.
 */
#include "screens/checklists/menu/menu_actions.h"

#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/checklists/upload/checklist_work.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "net/users/dao_user.h"
#include "screens/checklists/menu/sh_checklist_menu.h"
#include "screens/sync/manager/gh_popup_descarga.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace Menu_Actions {
namespace {

void notify(const char* message_key, Button_Action then = {}, Dialog_Mark mark = Dialog_Mark::information) {
    Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word(message_key), std::move(then))->mark_as(mark);
}

/// What keeps her from going on.
void refuse(const char* message_key) {
    notify(message_key, {}, Dialog_Mark::warning);
}

/// A work order that is not on the device counts as closed.
bool work_order_is_open(const DO_CLD_Answer_Header& header) {
    const auto order = DAO_OT::Select_OT_By_Workorder_Code(header.Workorder_code);
    return order && !order->has_ended();
}

void Enter_To_Checklist(GH_Checklist_Menu& menu, const Header& header) {
    // Without questions there is nothing to answer, so their download is offered in place of the
    // scene.
    if (DAO_CLD_Answer_Row::Count_Answer_Rows_By_Header_Uid(header->Answer_header_uid) == 0)
        return CLD_Elements_Synchronization(menu, header);
    if (!DAO_CLD::has_all_pictures(header->Answer_header_uid)) {
        Pop_Up_Handler::Create_Aceptar(
            "ERROR",
            word("txt_Inst_No_Descargada").arg(word("txt_Menu_Transfers"), word("txt_Downloads_Of_Checklists")),
            [] { GH_PopUp_Descarga::Open_PopUp_Descarga(DO_repository::Module::CLD); });
        return;
    }
    // The download of a signature changes the stored header while the menu stands.
    if (const auto stored = DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(header->Answer_header_uid))
        *header = *stored;
    // This is the caller's own object, overwritten above when a stored header was found, so
    // whoever else holds it sees the stored values too.
    Shared::CLD_Answer_Header = header;
    Shared::from_Checklist_Menu = true;
    Pop_Up_Handler::Create_PopUp_Sin_Boton(word("txt_Cargando"), word("txt_Message_Closing_Screen_Popup"));
    Navigation::To_Next_Scene(App_Config::CLD_Campos);
}

// Jobs are looked up by answer row and not by checklist, so the uids of the rows are collected
// first.
bool has_queued_jobs(const QString& header_uid) {
    const QStringList rows = DAO_CLD_Answer_Row::Select_Answer_Row_Uids_By_Header_Uid(header_uid);
    return !DAO_Pending::Get_Pending_Write_Data_By_Row_Uids(rows).empty();
}

void ContinueClose(GH_Checklist_Menu& menu, const QString& uid) {
    // Written before the header is read, so that the copy given to Checklist_Work::close() is read
    // after the change. It stays written when a check below refuses the closing.
    DAO_CLD_Answer_Header::set_acting_user(uid, DAO_User::personid());
    auto header = DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(uid);
    if (!header)
        return menu.remove(uid);
    // The first check that fails ends the closing, so one message is shown at a time: unanswered
    // questions, then signature, unsent answers and queued jobs.
    if (!header->is_complete())
        return refuse("txt_Message_AnswersUncompleted_Popup");
    if (header->lacks_signature()) {
        Pop_Up_Handler::Create_Warning(word("txt_Aviso"), word("txt_Message_SignatureUncompleted_PopUp"),
                                       word("txt_Message_SignatureUncompleted_PopUp2"));
        return;
    }
    if (DAO_CLD::has_unsent_answers(uid))
        return refuse("txt_Message_AnswersPending_Popup");
    if (has_queued_jobs(uid))
        return refuse("txt_Message_Pending_Jobs_Pending");
    Checklist_Work::close(*header);
    menu.remove(uid);
}

void ContinueDelete(GH_Checklist_Menu& menu, const QString& uid) {
    // The entry leaves the list whether or not a stored header was found to suspend.
    if (auto header = DAO_CLD_Answer_Header::Select_Answer_Header_By_Uid(uid))
        Checklist_Work::suspend(*header);
    menu.remove(uid);
}

} // namespace

void open(GH_Checklist_Menu& menu, const Header& header) {
    if (header->Status == "Close")
        return notify("txt_Checklist_Cerrado");
    if (work_order_is_open(*header))
        return Enter_To_Checklist(menu, header);
    // A work order that is not open warns but does not refuse: the action of this dialog still
    // enters the checklist.
    Pop_Up_Handler::Create_Warning_OT(word("txt_btn_Information"), word("txt_OT_Status_Not_Valid_CLD"),
                                      word("txt_OT_Status_Not_Valid_CLD2"), word("txt_OT_Status_Not_Valid_CLD3"),
                                      [&menu, header] { Enter_To_Checklist(menu, header); });
}

void CLD_Elements_Synchronization(GH_Checklist_Menu& menu, const Header& header) {
    // The download is the dialog's action, so nothing has been downloaded yet when this returns.
    notify("txt_Synchronization_One_CLD", [&menu, header] {
        SH_CheckList_Menu::Sync_CLD(header->Answer_header_uid);
        menu.pnl_Scroll.Refresh();
    });
}

void close(GH_Checklist_Menu& menu, const Header& header) {
    // ContinueClose() gets just the uid and reads the header again, since it may have changed
    // while the question stood.
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Message_ConfirmationCloseCLD_Popup"),
                                  [&menu, header] { ContinueClose(menu, header->Answer_header_uid); });
}

void suspend(GH_Checklist_Menu& menu, const Header& header) {
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Message_ConfirmationDeleteCLD_Popup"),
                                  [&menu, header] { ContinueDelete(menu, header->Answer_header_uid); });
}

} // namespace Menu_Actions
