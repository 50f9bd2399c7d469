/*
 * Judges a typed number and decides which of a row's two answers it replaces. `read` turns the
 * text into a rounded value with its colour, `preset` gives the answer to start from, and
 * `answered` puts the reading into a copy of the row. Nothing is stored here; the caller gets the
 * changed copy back.
 */
#include "screens/checklists/answers/entry/numeric_entry.h"

#include "core/shared.h"
#include "modules/checklists/rules/checklist_calculos.h"
#include "modules/checklists/rules/decimal.h"

namespace Numeric_Entry {
namespace {

using Row = DO_CLD_Answer_Row;

bool has_first_of_two(const Row& row) {
    return row.is_double() && !row.Answer_value_1.isEmpty();
}

QString colour_of(const Row& row, const QString& value) {
    if (row.Answer_type_uid == Shared::Answer_Type_Tabla_Uid)
        return Shared::to_string(
            Checklist_Calculos::Check_Response_Tabla_Type(row, value, row.Answer_value_1, row.Answer_category_1));
    Colour_Lists lists = Colour_Lists::first_of(row);
    // After a red first answer, the yellow list of the second set replaces that of the first, so
    // the repeated measurement is judged by it.
    if (row.is_double() && row.Answer_category_1 == Colour::red)
        lists.yellow = Colour_Lists::second_of(row).yellow;
    return Shared::to_string(Checklist_Calculos::Check_Response_InputField_Dot_Color(value, lists));
}

bool goes_second(const Row& row, const Reading& reading) {
    const QString& first = row.Answer_category_1;
    if (!has_first_of_two(row))
        return false;
    // A first measurement that was found wrong stays on record, whatever comes after it.
    if (changes_colour(row, reading))
        return first != Colour::white && first != Colour::blue;
    // Without a change of colour, red after red fills the second answer, while green after green
    // replaces the first.
    return !first.isEmpty() && first != Colour::green;
}

} // namespace

Reading preset(const Row& row) {
    // A red first answer without a second one gives an empty reading, because the second is still
    // to be typed. A lone green first answer is returned itself.
    if (has_first_of_two(row) && (row.Answer_category_1 != Colour::green || !row.Answer_value_2.isEmpty()))
        return {row.Answer_value_2, row.Answer_category_2};
    return {row.Answer_value_1, row.Answer_category_1};
}

std::optional<Reading> read(const Row& row, const QString& text) {
    const auto number = Decimal::typed(text);
    const auto decimals = Checklist_Calculos::decimals_of(row);
    if (!number || !decimals)
        return std::nullopt;
    // Unlike the editor, this entry rounds a question in whole numbers too: 7.5 is taken as 8.
    const QString value = number->rounded(*decimals).to_string();
    return Reading{value, colour_of(row, value)};
}

bool changes_colour(const Row& row, const Reading& reading) {
    return !row.Answer_category_1.isEmpty() && reading.colour != row.Answer_category_1 &&
           reading.colour != row.Answer_category_2;
}

Row answered(Row row, const Reading& reading) {
    // This and the test below compare with the old colours, so both must run before the reading is
    // written.
    const bool second = goes_second(row, reading);
    if (changes_colour(row, reading))
        row.Answer_comment = "";
    (second ? row.Answer_value_2 : row.Answer_value_1) = reading.value;
    (second ? row.Answer_category_2 : row.Answer_category_1) = reading.colour;
    return row;
}

} // namespace Numeric_Entry
