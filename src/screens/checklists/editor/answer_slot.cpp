/*
 * Connects the controls of one answer with the editor's draft. set_up() picks the controls by the
 * draft's source and wires them, so that typing, a button, the list or a scan ends in the
 * entered() signal with its source. show() works the other way and fills the controls from an
 * answer it is handed. The slot never changes the draft, which it holds by pointer.
 */
#include "screens/checklists/editor/answer_slot.h"

#include "core/numbers.h"
#include "core/owned.h"
#include "core/words.h"
#include "screens/checklists/answers/answer_look.h"
#include "screens/checklists/answers/entry/gh_row_drop_down_popup.h"
#include "ui/calendar/ih_calendar_2.h"
#include "ui/capture/camera/ih_scan_qr.h"
#include "ui/ui_tools.h"

using Source = Row_Draft::Source;

std::array<Answer_Slot::Fixed_Answer, 4> Answer_Slot::fixed_answers() {
    return {{{btn_NoOk, word("txt_NO_OK"), Colour::red},
             {btn_Corregido, word("txt_Corrected"), Colour::yellow},
             {btn_Pendiente, word("txt_Sin_Completar"), Colour::blue},
             {btn_NA, word("txt_NA"), Colour::white}}};
}

// Call it once for a slot and before the other methods, which read draft_. A second call would
// connect the fields again and report one entry twice.
void Answer_Slot::set_up(const Row_Draft& draft) {
    draft_ = &draft;
    set_up_field(if_Form, Source::number);
    set_up_field(if_Alphanumeric_Value, Source::text);
    set_up_field(if_Date, Source::date);
    btn_Dd.set_visible(draft.source() == Source::list);

    go_Componentes_Botones_QR.set_visible(draft.source() == Source::scan);
    IF_Serial_Number.set_text(draft.row().Serial_number);
    IF_Description.set_text(draft.row().Item_description);

    btn_NoOk.set_visible(draft.is_check());
    btn_Corregido.set_visible(draft.is_check());
    for (const Fixed_Answer& fixed : fixed_answers()) {
        fixed.button.set_text(fixed.value);
        // The value is copied into the callback, as the array from fixed_answers() is gone after
        // the loop.
        fixed.button.on_click([this, value = fixed.value] { emit entered(Source::button, value); });
    }
}

void Answer_Slot::set_up_field(Input& field, Source source) {
    field.set_visible(draft_->source() == source);
    connect(&field, &Input::committed, this, [this, source](const QString& text) { emit entered(source, text); });
}

void Answer_Slot::lock() {
    if_Form.set_enabled(false);
    btn_Dd.set_enabled(false);
    for (const Fixed_Answer& fixed : fixed_answers())
        fixed.button.set_enabled(!draft_->is_check());
}

void Answer_Slot::show(const Row_Draft::Answer& answer) {
    show_dot(img_Dot, answer.colour);

    bool given_by_button = false;
    for (const Fixed_Answer& fixed : fixed_answers()) {
        // A hidden button is never chosen, so a typed text that happens to equal its word stays a
        // typed answer.
        const bool chosen = fixed.button.visible() && answer.value == fixed.value;
        fixed.button.set_selected(chosen);
        fixed.button.set_colour(chosen ? UI_Tools::Color_String_To_Color32(fixed.colour) : Qt::transparent);
        given_by_button |= chosen;
    }

    // A button's word must not appear in the input fields. With the word of btn_NA and the colour
    // white the fields are emptied; the same word with green counts as typed and stays.
    const QString typed = given_by_button && answer.colour != Colour::green ? QString() : answer.value;
    // A text that cannot be rounded for this question is passed on as it is.
    if_Form.set_text(Data_Tools::shown_number(rounded_for(draft_->row(), typed).value_or(typed)));
    if_Alphanumeric_Value.set_text(typed);
    if_Date.set_text(typed);
    btn_Dd.set_text(answer.value);
}

void Answer_Slot::btn_Dd_Onclick() {
    GH_Row_Drop_Down_PopUp::Open_Dd(draft_->row(),
                                    owned(this, [this](const QString& value) { emit entered(Source::list, value); }));
}

void Answer_Slot::btn_Date_OnClcik() {
    IH_Calendar_2& calendar = IH_Calendar_2::open();
    calendar.Set_Reset_Input_Date_Text(if_Date.text());
    // The calendar is given the field itself, so a chosen date can reach the editor only through
    // the committed signal of if_Date.
    calendar.Set_Filter_To_Fill_Date(if_Date);
    calendar.Set_Selection_Mode(draft_->row().Question_category_subtype_uid);
}

void Answer_Slot::Btn_Scan_OnClick() {
    IH_Scan_QR::Load_Scan_QR(owned(this, [this](const QString& code) {
        qDebug().noquote() << "CODIGO ESCANEADO:" << code;
        emit entered(Source::scan, code);
    }));
}
