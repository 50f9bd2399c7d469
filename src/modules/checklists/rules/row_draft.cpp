/*
 * Holds a row while it is being answered and turns input into a value with its colour. `read`
 * makes an entry without touching the row, `asks_before` tells whether taking it calls for a
 * question first, and `take` writes it. The stored answers are copied at the start, so that later
 * steps can tell saved data from changes made in the draft. At the end `has_colours` and `check`
 * hand the draft to the mandatory rules.
 */
#include "modules/checklists/rules/row_draft.h"

#include "core/shared_identifiers.h"
#include "core/words.h"
#include "modules/checklists/rules/checklist_calculos.h"

using namespace Checklist_Calculos;

namespace {

QString colour_in_list(const QString& value, const Colour_Lists& lists) {
    return Shared::to_string(Check_Response_Dot_Color(value, lists));
}

Colour_Lists lists_of(const DO_CLD_Answer_Row& row, Row_Draft::Slot slot) {
    return slot == Row_Draft::Slot::first ? Colour_Lists::first_of(row) : Colour_Lists::second_of(row);
}

} // namespace

std::optional<QString> rounded_for(const DO_CLD_Answer_Row& row, const QString& text) {
    const auto number = Decimal::typed(text);
    if (!number)
        return std::nullopt;
    // Rounding applies from one decimal up: with two, "3.145" gives "3.14". For a row with none,
    // or without a numeric subtype, the number keeps the decimals that were typed.
    const int decimals = decimals_of(row).value_or(0);
    return (decimals > 0 ? number->rounded(decimals) : *number).to_string();
}

// `row` may already carry changes that `stored` lacks; the two are compared in `holds_stored`.
Row_Draft::Row_Draft(DO_CLD_Answer_Row row, const DO_CLD_Answer_Row& stored)
    : row_(std::move(row)),
      stored_first_{stored.Answer_value_1, stored.Answer_category_1},
      stored_second_{stored.Answer_value_2, stored.Answer_category_2} {}

Row_Draft::Answer Row_Draft::answer(Slot slot) const {
    if (slot == Slot::first)
        return {row_.Answer_value_1, row_.Answer_category_1};
    return {row_.Answer_value_2, row_.Answer_category_2};
}

Row_Draft::Source Row_Draft::source() const {
    // The order decides: a scanned question is a scan whatever its answer type, and text and date
    // go before the layout is looked at.
    if (row_.Question_type_uid == Shared::Question_Type_QR_Uid)
        return Source::scan;
    if (row_.Answer_type_uid == Shared::Answer_Type_Alphanumeric_Uid)
        return Source::text;
    if (row_.Answer_type_uid == Shared::Answer_Type_Date)
        return Source::date;

    const bool takes_value = row_.Question_row_screen_type_uid == Shared::Question_Row_Screen_Simple ||
                             row_.is_double() || row_.is_simple_dependant() || row_.is_table_dependant();
    // A layout that takes no value, or a row without a subtype, is answered by buttons. Otherwise
    // the text subtype means a list, and any other subtype a number.
    if (!takes_value || row_.Question_category_subtype_uid.isEmpty())
        return Source::button;
    return row_.Question_category_subtype_uid == Shared::Question_Category_Substype_Uid_Text ? Source::list
                                                                                             : Source::number;
}

bool Row_Draft::is_check() const {
    return source() == Source::button && row_.Question_row_screen_type_uid == Shared::Question_Row_Screen_Tipo_1;
}

bool Row_Draft::has_second() const {
    const QStringList needing_none{Colour::green, Colour::blue, Colour::white};
    // A second answer is open after a first one that has a value and is not green, blue or white.
    // This is also what `put` uses to decide whether the second may stay.
    return row_.is_double() && !row_.Answer_value_1.isEmpty() && !needing_none.contains(row_.Answer_category_1);
}

std::optional<Row_Draft::Entry> Row_Draft::read(Slot slot, Source source, const QString& text) const {
    // Nothing comes back for empty text or for a number that cannot be read, so the caller has no
    // entry to take.
    if (text.isEmpty())
        return std::nullopt;
    switch (source) {
    // A button is judged by the first lists whatever the slot, unlike a list or a number.
    case Source::button: return Entry{slot, source, {text, colour_in_list(text, Colour_Lists::first_of(row_))}};
    case Source::list: return Entry{slot, source, {text, colour_in_list(text, lists_of(row_, slot))}};
    case Source::text:
    // Text and dates have no lists to be judged by: whatever was entered is green.
    case Source::date: return Entry{slot, source, {text, Colour::green}};
    case Source::scan: return read_scan(text);
    case Source::number:
        // The colour is judged on the rounded number, the one that is kept: with two decimals and
        // a green range up to 3.14, "3.145" is green.
        if (const auto number = rounded_for(row_, text))
            return Entry{slot, source, {*number, colour_of_number(slot, *number)}};
    }
    return std::nullopt;
}

QString Row_Draft::colour_of_number(Slot slot, const QString& number) const {
    // A simple dependant keeps the colour of its ranges as it is, without the exchange of green
    // and yellow below.
    if (row_.is_simple_dependant())
        return Shared::to_string(Check_Response_InputField_Dot_Color(number, lists_of(row_, slot)));

    // While a first answer is being replaced the row still holds the old one, so the table check
    // can say yellow because of it. For the first slot the step below turns that back into green.
    const QString colour =
        Shared::to_string(row_.Answer_type_uid == Shared::Answer_Type_Tabla_Uid
                              ? Check_Response_Tabla_Type(row_, number, row_.Answer_value_1, row_.Answer_category_1)
                              : Check_Response_InputField_Dot_Color(number, lists_of(row_, slot)));
    // Yellow means "corrected": a good first measurement never is, and a good second one always.
    if (colour == Colour::green || colour == Colour::yellow)
        return slot == Slot::first ? Colour::green : Colour::yellow;
    return colour;
}

Row_Draft::Entry Row_Draft::read_scan(const QString& code) const {
    // The code must equal the serial number exactly, in case and blanks too.
    const bool expected = code == row_.Serial_number;
    const QString value = Get_Value_From_Category(expected ? row_.Category_green_1 : row_.Category_red_1);
    // The colour is looked up again and not assumed from the column: a red value that is also in
    // the green list comes out green.
    Answer answer{value, colour_in_list(value, Colour_Lists::first_of(row_))};
    if (value.isEmpty()) // the question has no word of its own for this outcome
        answer = expected ? Answer{word("txt_OK"), Colour::green} : Answer{word("txt_NO_OK"), Colour::red};
    // An unexpected code travels as the comment, so that `take` leaves it in the row.
    return {Slot::first, Source::scan, answer, expected ? QString() : code};
}

bool Row_Draft::changes_colour(const Entry& entry) const {
    // A first colour for an empty slot is no change, and neither is another value of the same
    // colour: a green 5 replaced by a green 6 keeps the comment.
    const QString before = answer(entry.slot).colour;
    return !before.isEmpty() && before != entry.answer.colour;
}

bool Row_Draft::asks_before(const Entry& entry) const {
    if (!changes_colour(entry))
        return false;
    // A new first answer of two can take the second with it.
    const bool loses_second = entry.slot == Slot::first && row_.is_double() && holds_stored(Slot::second);
    // There is something to lose when the slot, or the second answer behind it, still holds what
    // was stored, or when the row has a comment that is not blank.
    return holds_stored(entry.slot) || loses_second || !row_.Answer_comment.trimmed().isEmpty();
}

bool Row_Draft::holds_stored(Slot slot) const {
    const Answer& stored = slot == Slot::first ? stored_first_ : stored_second_;
    // An answer that was already altered in the draft no longer counts as stored, so replacing it
    // again does not call for a question by itself.
    return !stored.colour.isEmpty() && answer(slot) == stored;
}

void Row_Draft::take(const Entry& entry) {
    // Worked out before `put`, which overwrites the colour that it compares with.
    const bool changed = changes_colour(entry);
    put(entry.slot, entry.answer);
    // A button leaves the second answer to `put`, which clears it only if the new first one needs
    // none.
    if (changed && entry.slot == Slot::first && entry.source != Source::button && row_.is_double())
        clear(Slot::second);
    // The old comment belonged to the old colour. It goes before the entry's own is set, or the
    // code of a failed scan would be wiped.
    if (changed)
        set_comment("");
    if (!entry.comment.isEmpty())
        set_comment(entry.comment);
}

void Row_Draft::clear(Slot slot) {
    put(slot, {"", ""});
}

void Row_Draft::put(Slot slot, const Answer& answer) {
    if (slot == Slot::second) {
        row_.Answer_value_2 = answer.value;
        row_.Answer_category_2 = answer.colour;
        return;
    }
    row_.Answer_value_1 = answer.value;
    row_.Answer_category_1 = answer.colour;
    // Keeps a double row from having a second answer that its first does not call for: when red
    // turns green, the second is emptied. The call comes back here with the second slot and
    // returns above, so it does not repeat.
    if (row_.is_double() && !has_second())
        clear(Slot::second);
}

bool Row_Draft::has_colours() const {
    return CLD_Tools::HasColorInformed(for_rules(), row_);
}

CLD_Tools::Accept_Check Row_Draft::check() const {
    return CLD_Tools::MandatoryFieldsInformed(for_rules(), row_);
}

CLD_Tools::Answer_Draft Row_Draft::for_rules() const {
    // The row has one comment field but the rules know two boxes. For a simple dependent row it
    // must go in the second, since `ValidateComment` ignores the main one there.
    CLD_Tools::Answer_Draft draft{row_.Answer_category_1, row_.Answer_category_2};
    (row_.is_simple_dependant() ? draft.second_comment : draft.main_comment) = row_.Answer_comment;
    return draft;
}
