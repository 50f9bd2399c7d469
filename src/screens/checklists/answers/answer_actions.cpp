/*
 * Stores checklist answers and announces the stored rows through `Answer_Events`. An answer given
 * by a click is first checked for a missing photo or comment; if one is missing, the editor opens
 * and nothing is stored yet. Otherwise it goes through `store`, as do answers from the editor. The
 * last functions serve the screens around this: a question before a colour change, a check for a
 * closed checklist, and the list's scroll position.
 */
#include "screens/checklists/answers/answer_actions.h"

#include "core/log.h"
#include "core/owned.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_answer_row_photo.h"
#include "modules/checklists/rules/mandatory_rules.h"
#include "modules/checklists/upload/checklist_work.h"
#include "screens/checklists/answers/list/gh_filter_campos.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "ui/dialogs/pop_up_handler.h"

namespace CLD_Tools {
namespace {

void offer_to_remove_photos(const DO_CLD_Answer_Row& row) {
    if (DAO_CLD_Answer_Row_Photo::enabled_photos_of(row.Answer_row_uid).empty())
        return;
    // The row is copied into the callback, since the user answers after this function has
    // returned.
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word("txt_Message_Change_Photos"), [row] {
        Reset_Answer_Row_Photos(row);
        // Read again after the reset, so that listeners get the row as it is now stored and not
        // the copy from before.
        if (const auto stored = DAO_CLD_Answer_Row::Select_Row_By_Uid(row.Answer_row_uid))
            emit Answer_Events::Instance().stored({*stored}, false);
    });
}

bool store(const DO_CLD_Answer_Row& row, bool from_editor) {
    Answer_Rows rows;
    try {
        rows = from_editor ? Checklist_Work::store_edited_answer(row) : Checklist_Work::store_answer(row);
    } catch (const std::exception& error) {
        Debug_Handler::Debug_Message_Show("CLDFALLO " + row.Answer_row_uid + ": " + error.what(), Shared::modules::CLD);
        Pop_Up_Handler::Create_Aceptar(word("txt_Aviso"), word("txt_Answer_Not_Correct"))->mark_as(Dialog_Mark::error);
        return false;
    }
    // Emitted outside the `try`, so an exception from a listener is not reported as an answer that
    // could not be stored.
    emit Answer_Events::Instance().stored(rows, from_editor);
    return true;
}

} // namespace

Answer_Outcome Answer_Click_Actions(const DO_CLD_Answer_Row& row, bool reset_Photos) {
    if (const auto missing = left_for_editor(row)) {
        IH_PopUp_Row_Handler::Create_Row(row,
                                         {.mandatory_Photo = missing->photo, .mandatory_Comment = missing->comment});
        return Answer_Outcome::editor_opened;
    }
    if (!store(row, false))
        return Answer_Outcome::failed;
    // Comes after a successful store, so a failed one never leads to the offer to remove photos.
    if (reset_Photos)
        offer_to_remove_photos(row);
    return Answer_Outcome::stored;
}

// Goes straight to `store`, without the `left_for_editor` check that could open the editor again.
bool store_from_editor(const DO_CLD_Answer_Row& row) {
    return store(row, true);
}

} // namespace CLD_Tools

void confirm_colour_change(QObject* owner, const QString& comment, std::function<void()> on_yes,
                           std::function<void()> on_no) {
    // A comment of nothing but spaces counts as empty and brings the first question.
    const char* question =
        comment.trimmed().isEmpty() ? "txt_Message_ChangeColor_Answer" : "txt_Message_ChangeColor_Popup";
    // A missing `on_no` becomes an empty `Button_Action` instead of being wrapped, as a wrapper
    // would pass for a real action.
    Pop_Up_Handler::Create_Yes_No(word("txt_Aviso"), word(question), owned(owner, std::move(on_yes)),
                                  on_no ? Button_Action(owned(owner, std::move(on_no))) : Button_Action());
}

bool is_checklist_closed() {
    // With no checklist open the answer is false; an open one counts as closed once its
    // `Accomplished_date` is filled in.
    return Shared::CLD_Answer_Header && !Shared::CLD_Answer_Header->Accomplished_date.isEmpty();
}

void keep_list_position() {
    // Without a panel the position kept earlier stays as it is.
    if (const GH_Filter_Campos* panel = GH_Filter_Campos::Instance())
        Shared::Pnl_Content_Y_Position = float(panel->pnl_Scroll.Get_Scroll_Position());
}
