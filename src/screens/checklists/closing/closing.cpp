/*
 * Decides how the open checklist is left and what becomes of the shared working state.
 * `CLD_Closing_Function` chooses by completion and signature, and its branches end in
 * `leave_checklist`, after the user's consent where a question is asked. `jump_from_checklist`
 * goes its own way, since it must clear nothing.
 */
#include "screens/checklists/closing/closing.h"

#include "core/log.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/completion.h"
#include "modules/checklists/upload/checklist_colors_counter.h"
#include "modules/checklists/upload/checklist_work.h"
#include "screens/checklists/answers/answer_actions.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show("CLD" + text, Shared::modules::CLD);
}

void show_wait() {
    Pop_Up_Handler::Create_PopUp_Sin_Boton(word("txt_Cargando"), word("txt_Message_Closing_Screen_Popup"));
}

void forget_working_state() {
    using namespace Shared;
    // Assigns `{}` to each argument in turn, whatever its type: a list becomes empty, a number 0
    // and a flag false.
    const auto empty = [](auto&... members) { ((members = {}), ...); };
    empty(Lst_Zone_Filter_Selected, Lst_Conjunto_Filter_Selected, Lst_Answer_Filter_Selected,
          Lst_Priority_Filter_Selected);
    empty(title_Colour_List, lst_Answer_Row, lst_Group_Plegados, Pnl_Content_Y_Position, From_APP_To_Pending_Jobs);
}

void Exit_From_CLD() {
    log("-Despues de Send All Checklist");
    log("-Despues de Stop Checklist Colors counter");
    leave_checklist();
}

void Continue_Close() {
    Checklist_Work::close(*Shared::CLD_Answer_Header);
    Exit_From_CLD();
}

void warn(const char* message_key, const char* second_key, Button_Action on_accept) {
    Pop_Up_Handler::Create_Warning_Two_Buttons(word("txt_Titulo_Aviso"), word(message_key), word(second_key),
                                               std::move(on_accept));
}

} // namespace

void CLD_Closing_Function() {
    Shared::group_Colors_Counter = "";
    Shared::header_Colors_Counter = "";
    log("-Al dar a la X");

    const DO_CLD_Answer_Header& header = *Shared::CLD_Answer_Header;
    // Only exactly 100 counts as finished; 99.5 still takes this branch, which asks nothing.
    if (DAO_CLD_Answer_Header::completed_percentage(header.Answer_header_uid) != 100) {
        Checklist_Colors_Counter::Instance().Send_All_Exiting_Checklist();
        Exit_From_CLD();
    } else if (header.lacks_signature()) {
        // Accepting this warning leaves without `Checklist_Work::close`, so a finished checklist
        // that lacks its signature is not closed.
        warn("txt_Finished_Signature_CLD", "txt_Finished_Signature_CLD2", Exit_From_CLD);
    } else {
        warn("txt_Finished_CLD", "txt_Finished_CLD2", Continue_Close);
    }
}

void leave_checklist() {
    show_wait();
    Navigation::To_Previous_Scene();
    forget_working_state();
}

void jump_from_checklist(const QString& scene) {
    show_wait();
    // Kept before the navigation begins, while the list is still there;
    // `SH_CheckList_Campos::Start` scrolls back to it.
    keep_list_position();
    Navigation::To_Next_Scene(scene);
}
