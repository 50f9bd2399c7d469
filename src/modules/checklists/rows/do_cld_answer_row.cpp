/*
 * Classifies a row from its identifiers and first answer, empties or copies its answer, and
 * gathers rows for reading. The predicates compare stored uids with fixed identifiers of Shared
 * and keep no result, so each call follows the members as they are then. Answer_Row_Refs turns
 * three ways of holding rows into one list of plain pointers, from which uids() takes the keys.
 * Those pointers own nothing, so the rows must outlive the list.
 */
#include "modules/checklists/rows/do_cld_answer_row.h"

#include "core/shared_identifiers.h"

DO_CLD_Answer_Filter::Answer_Filter DO_CLD_Answer_Row::Isanswered() const {
    using enum DO_CLD_Answer_Filter::Answer_Filter;
    // Tested first, or an information row, which has no answer, would count as Not_Answered.
    if (is_information())
        return All;
    // The first value alone decides: a double row with an empty second value is Answered too.
    return Answer_value_1.isEmpty() ? Not_Answered : Answered;
}

bool DO_CLD_Answer_Row::is_information() const {
    return Question_type_uid == Shared::Question_Type_Informa_Uid;
}

// A row with the Doble_D_Tabla layout is also table dependant, so the two tests do not exclude
// each other.
bool DO_CLD_Answer_Row::is_double() const {
    return Question_row_screen_type_uid == Shared::Question_Row_Screen_Doble_Uid ||
           Question_row_screen_type_uid == Shared::Question_Row_Screen_Doble_D_Tabla_Uid;
}

bool DO_CLD_Answer_Row::is_simple_dependant() const {
    return Question_row_screen_type_uid == Shared::Question_Row_Screen_Simple_D_Uid;
}

bool DO_CLD_Answer_Row::is_table_dependant() const {
    return Question_row_screen_type_uid == Shared::Question_Row_Screen_Simple_D_Tabla_Uid ||
           Question_row_screen_type_uid == Shared::Question_Row_Screen_Doble_D_Tabla_Uid;
}

// The answer's date and user, and marks such as Pending and IsCompleted, keep their values, so a
// caller that needs them to match must set them itself.
void DO_CLD_Answer_Row::clear_answer() {
    Answer_comment = Answer_value_1 = Answer_value_2 = Answer_category_1 = Answer_category_2 = "";
}

DO_CLD_Answer_Row DO_CLD_Answer_Row::partial_copy() const {
    using Row = DO_CLD_Answer_Row;
    // The copy starts from a default row, so a member not named below, such as Answer_group_uid or
    // Pending, keeps its default. A new field stays out of the copy until it is added here.
    Row copy;
    copy.Answer_row_order = Answer_row_order;
    // The list deduces a single pointer type, so it can hold only QString members; the order, an
    // int, is copied apart.
    for (const auto text : {&Row::Answer_row_uid,
                            &Row::Answer_header_uid,
                            &Row::Question_type_uid,
                            &Row::Answer_type_uid,
                            &Row::Question_description,
                            &Row::Question_security_description,
                            &Row::Is_mandatory_photo,
                            &Row::Dependence_answer_row_uid,
                            &Row::Mprev_code,
                            &Row::Dependency_model_uid,
                            &Row::Question_category_subtype_uid,
                            &Row::Answer_value_1,
                            &Row::Answer_category_1,
                            &Row::Values_1,
                            &Row::Category_green_1,
                            &Row::Category_yellow_1,
                            &Row::Category_blue_1,
                            &Row::Category_red_1,
                            &Row::Category_white_1,
                            &Row::Answer_value_2,
                            &Row::Answer_category_2,
                            &Row::Values_2,
                            &Row::Category_green_2,
                            &Row::Category_yellow_2,
                            &Row::Category_blue_2,
                            &Row::Category_red_2,
                            &Row::Category_white_2,
                            &Row::Answer_comment,
                            &Row::Answer_date,
                            &Row::Answer_user_uid,
                            &Row::Answer_user_name,
                            &Row::Question_row_uid,
                            &Row::Report_difficulty,
                            &Row::Enabled,
                            &Row::Created_at,
                            &Row::Changed_at})
        copy.*text = this->*text;
    return copy;
}

Answer_Row_Refs::Answer_Row_Refs(const DO_CLD_Answer_Row& row) {
    push_back(&row);
}

// Adding to or removing from the caller's vector may move its rows and leave these pointers
// dangling.
Answer_Row_Refs::Answer_Row_Refs(const Answer_Rows& rows) {
    for (const DO_CLD_Answer_Row& row : rows)
        push_back(&row);
}

// Takes no share in the ownership. An entry must not be null, because uids() dereferences each
// one.
Answer_Row_Refs::Answer_Row_Refs(const Shared_Answer_Rows& rows) {
    for (const auto& row : rows)
        push_back(row.get());
}

// Keeps the order of the rows, and repeats a uid if its row is listed twice.
QStringList Answer_Row_Refs::uids() const {
    QStringList uids;
    uids.reserve(qsizetype(size()));
    for (const DO_CLD_Answer_Row* row : *this)
        uids << row->Answer_row_uid;
    return uids;
}
