/*
 * Shows a question in the list and starts the answer that its quick button offers. The first row
 * given to the cell sets the fixed parts, and later ones refresh only the dots, texts and tints. A
 * tap picks its action by the same quick_answer_of() that chose the button's symbol; the value
 * list, the scanner and the calendar hand their result to From_List_Buttons_Functions. The cell
 * itself stores nothing, and changes when a new row arrives through Set_Data().
 */
#include "screens/checklists/answers/cells/slch_cld_answer_row.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "core/text.h"
#include "modules/checklists/open_checklist.h"
#include "modules/pending_jobs/row_owner.h"
#include "screens/checklists/answers/answer_actions.h"
#include "screens/checklists/answers/answer_look.h"
#include "screens/checklists/answers/cells/question_look.h"
#include "screens/checklists/answers/entry/from_list_buttons_functions.h"
#include "screens/checklists/answers/entry/gh_question_value.h"
#include "screens/checklists/answers/entry/gh_row_drop_down_popup.h"
#include "screens/checklists/editor/ih_popup_row_handler.h"
#include "ui/calendar/ih_calendar_2.h"
#include "ui/capture/camera/ih_scan_qr.h"
#include "ui/theme/theme.h"
#include "ui/ui_tools.h"

namespace {

using namespace From_List_Buttons_Functions;

// A pop-up may outlive the cell that opened it, so each is given its own copy of the row.

void choose_value(const DO_CLD_Answer_Row& row) {
    GH_Row_Drop_Down_PopUp::Open_Dd(row, [row](const QString& value) { Answered_Date_Question(row, value); });
}

void scan_code(const DO_CLD_Answer_Row& row) {
    IH_Scan_QR::Load_Scan_QR([row](const QString& code) { qr_scan_finished(row, code); });
}

void pick_date(const DO_CLD_Answer_Row& row) {
    IH_Calendar_2& calendar = IH_Calendar_2::open();
    auto* if_Date = new Input; // the calendar's child
    if_Date->setParent(&calendar);
    // Set before the connection is made, so filling in the old date cannot count as an answer.
    if_Date->set_text(row.Answer_value_1);
    // The input is the context too, so the connection ends when the calendar deletes its child.
    QObject::connect(if_Date, &Input::committed, if_Date,
                     [row](const QString& date) { Answered_Date_Question(row, date); });

    if (row.Question_category_subtype_uid == Shared::Question_Category_Substype_Uid_Date_Hour)
        calendar.Set_Filter_To_Fill_Hour(*if_Date);
    else
        calendar.Set_Filter_To_Fill_Date(*if_Date);
    // The subtype separates the cases that share a filter: an hour alone also goes through
    // Set_Filter_To_Fill_Date().
    calendar.Set_Selection_Mode(row.Question_category_subtype_uid);
}

QString symbol_of(Quick_Answer kind) {
    switch (kind) {
    case Quick_Answer::scan: return "qr_code_scanner";
    case Quick_Answer::date: return "event";
    case Quick_Answer::value_list: return "list";
    default: return {};
    }
}

} // namespace

void SLCH_CLD_Answer_Row::Set_Data(const std::shared_ptr<DO_CLD_Answer_Row>& row) {
    // True only for the cell's first row, so whatever an answer can change belongs in
    // show_answer().
    if (take(row))
        show_question();
    show_answer();
}

void SLCH_CLD_Answer_Row::show_question() {
    const Quick_Answer kind = quick_answer_of(data());
    txt_Description.set_markup(
        Data_Tools::CheckTextLength(data().Question_description, App_Config::MAX_DESCRIPTIONS_QUESTION_OUTSIDE_LENGHT));
    img_Dot_2.set_visible(data().is_double());
    btn_Quick_Answer.set_visible(kind != Quick_Answer::none);
    btn_Quick_Answer.set_symbol(symbol_of(kind));
    btn_Quick_Answer.set_enabled(!is_checklist_closed());
}

void SLCH_CLD_Answer_Row::show_answer() {
    const Question_Look look = look_of(data());
    txt_Mprev_Code.set_colour(data().Is_Pending_Job_Created ? Theme::accent : Qt::transparent);
    show_dot(img_Dot_1, data().Answer_category_1);
    show_dot(img_Dot_2, look.second_dot);
    btn_Quick_Answer.set_markup(look.quick_text);
    btn_Quick_Answer.set_colour(UI_Tools::Color_String_To_Color32(look.quick_tint));
    btn_Respuesta.set_colour(UI_Tools::Color_String_To_Color32(look.editor_tint));
}

void SLCH_CLD_Answer_Row::Btn_Quick_Answer_OnClick() {
    // A copy, since data() refers to a row that Set_Data() may replace while the answer is being
    // handled.
    const DO_CLD_Answer_Row row = data();
    // Set before any answer starts, as a separate copy that a later change of the cell's row does
    // not touch.
    Shared::PJ_Row = std::make_shared<DO_CLD_Answer_Row>(row);
    switch (quick_answer_of(row)) {
    case Quick_Answer::ok: return Button_OK(row);
    case Quick_Answer::scan: return scan_code(row);
    case Quick_Answer::date: return pick_date(row);
    case Quick_Answer::single_value: return Button_Unique_Green_Values(row);
    case Quick_Answer::value_list: return choose_value(row);
    case Quick_Answer::number: return GH_Question_Numeric_Value::Open_CLD_Question_Numeric_Value(row);
    case Quick_Answer::text: return GH_Question_Alphanumeric_Value::Open_CLD_Question_Alphanumeric_Value(row);
    case Quick_Answer::none: return;
    }
}

void SLCH_CLD_Answer_Row::Btn_Answers_OnClick() {
    // Comes first, because Create_Row() leaves the list for the editor.
    keep_list_position();
    IH_PopUp_Row_Handler::Create_Row(data());
}
