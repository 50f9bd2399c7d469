/*
 * Turns a tap, a scan or a chosen value into an answer on a draft of the row, and passes it on to
 * be stored. Entries go through answer(), which asks first if the colour changes; the two
 * good-answer buttons go through toggle_good_answer(), which asks whenever the row already has an
 * answer. Both ways of asking end in change_after_asking().
 */
#include "screens/checklists/answers/entry/from_list_buttons_functions.h"

#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/rules/checklist_calculos.h"
#include "modules/checklists/rules/row_draft.h"
#include "screens/checklists/answers/answer_actions.h"
#include "screens/checklists/answers/ih_pending_jobs_pop_up.h"

namespace From_List_Buttons_Functions {
namespace {

using Row = DO_CLD_Answer_Row;
using Slot = Row_Draft::Slot;
using Source = Row_Draft::Source;

/// The photos and the pending jobs may not fit the new colour.
void change_after_asking(const Row& row, const QString& comment) {
    // Owned by the singleton and not by a cell, so the question survives a redrawn list.
    confirm_colour_change(&Answer_Events::Instance(), comment, [row] {
        if (row.Answer_category_1 != Colour::red)
            IH_Pending_Jobs_Pop_Up::offer_to_delete_jobs(row, Shared::from_Where::answer_list);
        CLD_Tools::Answer_Click_Actions(row, true);
    });
}

void answer(const Row& row, Source source, const QString& text) {
    Row_Draft draft(row);
    const auto entry = draft.read(Slot::first, source, text);
    if (!entry)
        return;
    // Asked before take(), while the draft still has the old colour to compare with.
    const bool changes_colour = draft.changes_colour(*entry);
    draft.take(*entry);
    if (changes_colour)
        change_after_asking(draft.row(), row.Answer_comment);
    else
        CLD_Tools::Answer_Click_Actions(draft.row(), false);
}

void toggle_good_answer(const Row& row, const QString& good_value) {
    // The value decides, not the colour: a row holding "OK" is emptied by Button_OK(), and one
    // holding another answer gets "OK" in green.
    const bool takes_away = row.Answer_value_1 == good_value;
    if (!takes_away && row.Answer_category_1.isEmpty())
        return answer(row, Source::button, good_value);

    Row_Draft draft(row);
    if (takes_away)
        draft.clear(Slot::first);
    else
        draft.take({Slot::first, Source::button, {good_value, Colour::green}});
    // The old comment goes with the old answer; the question still quotes it from the untouched
    // row.
    draft.set_comment("");
    change_after_asking(draft.row(), row.Answer_comment);
}

} // namespace

void Answered_Date_Question(const Row& row, const QString& value) {
    const bool any_is_good =
        row.Answer_type_uid == Shared::Answer_Type_Date || row.Answer_type_uid == Shared::Answer_Type_Alphanumeric_Uid;
    answer(row, any_is_good ? Source::text : Source::list, value);
}

void Button_OK(const Row& row) {
    toggle_good_answer(row, word("txt_OK"));
}

void Button_Unique_Green_Values(const Row& row) {
    toggle_good_answer(row, Checklist_Calculos::Get_Value_From_Category(row.Category_green_1));
}

void qr_scan_finished(const Row& row, const QString& code) {
    answer(row, Source::scan, code);
}

} // namespace From_List_Buttons_Functions
