/*
 * Works out how a question can be answered from the list, and what its two buttons and its second
 * dot show. look_of() first settles the kind of quick answer, then derives the text and the tints
 * from that kind and from the row's two answers. Nothing is stored or changed, so a cell can ask
 * again after each answer. As a rule a good first answer tints the quick button, and a bad one the
 * editor's.
 */
#include "screens/checklists/answers/cells/question_look.h"

#include "core/numbers.h"
#include "core/shared.h"
#include "core/text.h"
#include "core/words.h"
#include "modules/checklists/rules/checklist_calculos.h"

namespace {

constexpr int longest_typed_value = 10;

/// The value, or else the word, in markup.
QString literal_or(const QString& text, const QString& otherwise) {
    return Markup::literal(text.isEmpty() ? otherwise : text);
}

/// In markup, since a long value is cut and marked. A number is shown in the culture, as it is stored with a point.
QString typed_value(const DO_CLD_Answer_Row& row, bool number) {
    if (row.Answer_value_1.isEmpty())
        return {};
    const auto shown = [number](const QString& value) { return number ? Data_Tools::shown_number(value) : value; };
    if (!row.Answer_value_2.isEmpty())
        return Markup::literal(shown(row.Answer_value_2));
    // A blue answer holds a word in the first value, even on a numeric question, so it skips the
    // number format and the cut at 10 characters.
    return row.Answer_category_1 == Colour::blue
               ? Markup::literal(row.Answer_value_1)
               : Data_Tools::CheckTextLength(shown(row.Answer_value_1), longest_typed_value);
}

QString typed_or(const QString& typed, const QString& otherwise) {
    return typed.isEmpty() ? Markup::literal(otherwise) : typed;
}

QString quick_text(const DO_CLD_Answer_Row& row, Quick_Answer kind) {
    const QString& value = row.Answer_value_1;
    switch (kind) {
    case Quick_Answer::ok: return Markup::literal(word("txt_OK"));
    case Quick_Answer::scan: return literal_or(value, word("txt_Quick_Scan"));
    case Quick_Answer::date:
        return literal_or(value, word(row.Question_category_subtype_uid == Shared::Question_Category_Substype_Uid_Hour
                                          ? "txt_Quick_Time"
                                          : "txt_Quick_Date"));
    case Quick_Answer::single_value:
        return literal_or(value, Checklist_Calculos::Get_Value_From_Category(row.Category_green_1));
    case Quick_Answer::value_list: return literal_or(value, word("txt_btn_Various_Green_Value"));
    case Quick_Answer::number: return typed_or(typed_value(row, true), word("txt_btn_Numeric_Value"));
    case Quick_Answer::text: return typed_or(typed_value(row, false), word("txt_Alphanumeric_Value"));
    case Quick_Answer::none: break;
    }
    return {};
}

/// The quick button shows only a good answer.
QString quick_tint(const DO_CLD_Answer_Row& row, Quick_Answer kind) {
    // A good second answer corrects the first, so the button turns yellow whatever the first
    // colour was.
    if (row.Answer_category_2 == Colour::green)
        return Colour::yellow;
    const bool typed = kind == Quick_Answer::number || kind == Quick_Answer::text;
    // After a red typed value the second answer decides: red then yellow on a double row tints
    // yellow, and red with no second answer leaves the button plain.
    const bool retaken = typed && !row.Answer_value_1.isEmpty() && row.Answer_category_1 == Colour::red;
    const QString& colour = retaken ? row.Answer_category_2 : row.Answer_category_1;
    return colour == Colour::green || (colour == Colour::yellow && row.is_double()) ? colour : QString();
}

/// The editor's button shows any other.
QString editor_tint(const DO_CLD_Answer_Row& row) {
    if (row.Answer_value_1.isEmpty())
        return {};
    // Once a double row has a second value, its colour counts instead of the first: red, then
    // blue, gives blue, while yellow gives a plain button.
    if (row.is_double() && !row.Answer_value_2.isEmpty())
        return row.Answer_category_2 == Colour::yellow ? QString() : row.Answer_category_2;
    return row.Answer_category_1 == Colour::green ? QString() : row.Answer_category_1;
}

} // namespace

Quick_Answer quick_answer_of(const DO_CLD_Answer_Row& row) {
    // The first test that matches wins, so the order matters: a row of this screen type gets the
    // OK button even if it also has a date or a number type.
    if (row.Question_row_screen_type_uid == Shared::Question_Row_Screen_Tipo_1)
        return Quick_Answer::ok;
    if (row.Question_type_uid == Shared::Question_Type_QR_Uid)
        return Quick_Answer::scan;
    if (row.Answer_type_uid == Shared::Answer_Type_Date)
        return Quick_Answer::date;
    if (row.Question_category_subtype_uid == Shared::Question_Category_Substype_Uid_Text) {
        // A single green value can be given with one tap; several, none or a list that cannot be
        // read lead to the choice.
        const auto green_values = read_values(row.Category_green_1);
        return green_values && green_values->size() == 1 ? Quick_Answer::single_value : Quick_Answer::value_list;
    }
    if (Checklist_Calculos::decimals_of(row))
        return Quick_Answer::number;
    return row.Answer_type_uid == Shared::Answer_Type_Alphanumeric_Uid ? Quick_Answer::text : Quick_Answer::none;
}

Question_Look look_of(const DO_CLD_Answer_Row& row) {
    const Quick_Answer kind = quick_answer_of(row);
    // A good second answer is a correction.
    return {.second_dot = row.Answer_category_2 == Colour::green ? Colour::yellow : row.Answer_category_2,
            .quick_text = quick_text(row, kind),
            .quick_tint = quick_tint(row, kind),
            .editor_tint = editor_tint(row)};
}
