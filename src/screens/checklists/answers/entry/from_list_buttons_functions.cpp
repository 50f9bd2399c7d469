#include "screens/checklists/answers/entry/from_list_buttons_functions.h"

#include "core/shared.h"
#include "core/words.h"
#include "modules/checklists/rules/checklist_calculos.h"
#include "screens/checklists/answers/answer_actions.h"
#include "screens/checklists/answers/ih_pending_jobs_pop_up.h"

namespace From_List_Buttons_Functions {
namespace {

using Row = DO_CLD_Answer_Row;

QString listed_colour(const Row& row, const QString& value) {
    return Shared::to_string(Checklist_Calculos::Check_Response_Dot_Color(value, Colour_Lists::first_of(row)));
}

Row answered(Row row, const QString& value, const QString& colour) {
    row.Answer_value_1 = value;
    row.Answer_category_1 = colour;
    return row;
}

void store(const Row& row) {
    CLD_Tools::Answer_Click_Actions(row, false);
}

/// The old comment does not fit the new colour, and neither may the photos and the pending jobs.
void change_after_asking(Row row, const QString& comment) {
    row.Answer_comment = comment.isNull() ? "" : comment;
    confirm_colour_change(&Answer_Events::Instance(), [row] {
        if (row.Answer_category_1 != Colour::red)
            IH_Pending_Jobs_Pop_Up::offer_to_delete_jobs(row, Shared::from_Where::answer_list);
        CLD_Tools::Answer_Click_Actions(row, true);
    });
}

void answer(const Row& row, const QString& value, const QString& colour, const QString& comment) {
    Row next = answered(row, value, colour);
    if (!row.Answer_category_1.isEmpty() && row.Answer_category_1 != colour)
        return change_after_asking(next, colour == Colour::red ? comment : QString());
    if (!comment.isEmpty())
        next.Answer_comment = comment;
    store(next);
}

void toggle_good_answer(const Row& row, const QString& good_value) {
    if (row.Answer_value_1 == good_value)
        change_after_asking(answered(row, "", ""), {});
    else if (!row.Answer_category_1.isEmpty())
        change_after_asking(answered(row, good_value, Colour::green), {});
    else
        store(answered(row, good_value, listed_colour(row, good_value)));
}

} // namespace

void Answered_Date_Question(const Row& row, const QString& value, const QString& comment) {
    if (value.isEmpty())
        return;
    const bool any_is_good =
        row.Answer_type_uid == Shared::Answer_Type_Date || row.Answer_type_uid == Shared::Answer_Type_Alphanumeric_Uid;
    answer(row, value, any_is_good ? Colour::green : listed_colour(row, value), comment);
}

void Button_OK(const Row& row) {
    toggle_good_answer(row, word("txt_OK"));
}

void Button_Unique_Green_Values(const Row& row) {
    toggle_good_answer(row, Checklist_Calculos::Get_Value_From_Category(row.Category_green_1));
}

void qr_scan_finished(const Row& row, const QString& code) {
    const bool matches = code == row.Serial_number;
    const QString comment = matches ? QString() : code;
    const QString value =
        Checklist_Calculos::Get_Value_From_Category(matches ? row.Category_green_1 : row.Category_red_1);
    if (value.isEmpty()) // the question has no word of its own for this outcome
        answer(row, word(matches ? "txt_OK" : "txt_NO_OK"), matches ? Colour::green : Colour::red, comment);
    else
        Answered_Date_Question(row, value, comment);
}

} // namespace From_List_Buttons_Functions
