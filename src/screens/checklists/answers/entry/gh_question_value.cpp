/*
 * Runs the two pop-ups in which a number or a text is typed. Opening one copies the row into data_
 * and shows its present value; accepting checks the field and hands on the answer, with a question
 * first if the colour changes. A number judged red is finished in the editor, and a text goes
 * through From_List_Buttons_Functions. Several steps use data_ after Destroy(), so the object has
 * to outlive that call.
 */
#include "screens/checklists/answers/entry/gh_question_value.h"

#include "core/numbers.h"
#include "core/shared.h"
#include "modules/checklists/rows/colours.h"
#include "screens/checklists/answers/answer_actions.h"
#include "screens/checklists/answers/answer_look.h"
#include "screens/checklists/answers/entry/from_list_buttons_functions.h"
#include "screens/checklists/answers/ih_pending_jobs_pop_up.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "ui/dialogs/pop_up_handler.h"

using CLD_Tools::Answer_Outcome;

GH_Question_Value::GH_Question_Value() {
    connect(&if_Value, &Input::edited, this, [this] { if_Value.set_invalid(false); });
}

void GH_Question_Value::take(const DO_CLD_Answer_Row& row) {
    data_ = row;
    heading.show(row);
}

void GH_Question_Value::show_answer(const QString& value, const QString& colour) {
    if_Value.set_text(value);
    show_dot(img_Dot, colour);
}

void GH_Question_Numeric_Value::Open_CLD_Question_Numeric_Value(const DO_CLD_Answer_Row& row) {
    auto* pop_up = static_cast<GH_Question_Numeric_Value*>(Pop_Up_Handler::open(path));
    const auto [value, colour] = Numeric_Entry::preset(row);
    // Done before the user can type, as each edit is judged against data_.
    pop_up->take(row);
    pop_up->show_number(value, colour);
}

void GH_Question_Numeric_Value::show_number(const QString& stored, const QString& colour) {
    show_answer(Data_Tools::shown_number(stored), colour);
}

GH_Question_Numeric_Value::GH_Question_Numeric_Value() {
    connect(&if_Value, &Input::edited, this, [this](const QString& text) {
        // Judged on each edit, so the dot follows the typing; text that cannot be read gives an
        // empty ring.
        const auto reading = Numeric_Entry::read(data_, text);
        show_dot(img_Dot, reading ? reading->colour : QString());
    });
}

void GH_Question_Numeric_Value::btn_Accept_OnClick() {
    const auto reading = Numeric_Entry::read(data_, if_Value.text());
    if_Value.set_invalid(!reading);
    if (!reading)
        return;
    show_number(reading->value, reading->colour);

    // Nothing is stored here for a red number; the editor starts from the old row, with the new
    // value beside it.
    if (reading->colour == Colour::red)
        return finish_in_editor(reading->value);
    // The question belongs to the pop-up, so closing it drops both actions; a "no" puts the old
    // number and colour back.
    if (Numeric_Entry::changes_colour(data_, *reading))
        return confirm_colour_change(
            this, data_.Answer_comment, [this, reading] { ContinueChangeIF(*reading); },
            [this] { show_number(data_.Answer_value_1, data_.Answer_category_1); });

    const DO_CLD_Answer_Row row = Numeric_Entry::answered(data_, *reading);
    Destroy();
    IH_Pending_Jobs_Pop_Up::offer_to_delete_jobs(row, Shared::from_Where::answer);
    CLD_Tools::Answer_Click_Actions(row, false);
}

void GH_Question_Numeric_Value::finish_in_editor(const QString& value) {
    Destroy();
    IH_PopUp_Row_Handler::Create_Row(data_, {.numeric_Value = value});
}

void GH_Question_Numeric_Value::ContinueChangeIF(const Numeric_Entry::Reading& reading) {
    const DO_CLD_Answer_Row row = Numeric_Entry::answered(data_, reading);
    const Answer_Outcome outcome = CLD_Tools::Answer_Click_Actions(row, false);
    // The pop-up stays open here, so data_ must follow the stored row for the next accept to
    // compare with it. After a failure both stay as they were, and the user can try again.
    if (outcome == Answer_Outcome::stored)
        data_ = row;
    else if (outcome == Answer_Outcome::editor_opened)
        Destroy(); // this copy of the row would overwrite what the editor adds to it
}

void GH_Question_Alphanumeric_Value::Open_CLD_Question_Alphanumeric_Value(const DO_CLD_Answer_Row& row) {
    auto* pop_up = static_cast<GH_Question_Alphanumeric_Value*>(Pop_Up_Handler::open(path));
    const QString& colour = row.Answer_category_1;
    // The value of a blue or a white answer is the colour's word, not something that was typed.
    const bool typed = !colour.isEmpty() && colour != Colour::blue && colour != Colour::white;
    pop_up->take(row);
    pop_up->show_answer(typed ? row.Answer_value_1 : QString(), colour);
}

void GH_Question_Alphanumeric_Value::btn_Accept_OnClick() {
    // Spaces alone count as blank and leave the pop-up open.
    if_Value.set_invalid(is_blank(if_Value.text()));
    if (if_Value.invalid())
        return;
    Destroy();
    // A change of colour makes this offer itself, once it is confirmed.
    if (data_.Answer_category_1.isEmpty() || data_.Answer_category_1 == Colour::green) {
        // After a visit to a job the editor opens on this row, which must not have the old text.
        data_.Answer_value_1 = if_Value.text();
        // With data_ green already, the call below finds no change of colour and does not ask; a
        // red row keeps its colour in data_ and is asked about there.
        data_.Answer_category_1 = Colour::green;
        IH_Pending_Jobs_Pop_Up::offer_to_delete_jobs(data_, Shared::from_Where::answer);
    }
    From_List_Buttons_Functions::Answered_Date_Question(data_, if_Value.text());
}
