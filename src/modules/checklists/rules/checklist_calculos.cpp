/*
 * Judges answers by colour. Two checks match an answer with the five columns of a `Colour_Lists`,
 * one as text and one as a number, and both try the colours in a fixed order and end in red when
 * nothing matches. The table check takes its green ranges from a dependency, looked up by the
 * stored answer of the parent row. The last functions use parent colours to leave dependent rows
 * out of a count. Nothing here changes a row; results are returned to the caller.
 */
#include "modules/checklists/rules/checklist_calculos.h"

#include "core/shared_identifiers.h"
#include "core/words.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/question_lookups.h"

Colour_Lists Colour_Lists::first_of(const DO_CLD_Answer_Row& row) {
    return {row.Category_green_1, row.Category_yellow_1, row.Category_blue_1, row.Category_red_1, row.Category_white_1};
}

Colour_Lists Colour_Lists::second_of(const DO_CLD_Answer_Row& row) {
    return {row.Category_green_2, row.Category_yellow_2, row.Category_blue_2, row.Category_red_2, row.Category_white_2};
}

namespace Checklist_Calculos {
namespace {

using enum Response_Color;

const QString not_applicable = "N/A";

// The parent is read from the store, so a change to it that has not been saved yet has no effect
// here. Without a stored parent there is no dependency either, and the table check then gives red.
std::optional<DO_CLD_Dependency> dependency_of(const DO_CLD_Answer_Row& row) {
    const auto parent = DAO_CLD_Answer_Row::Select_Row_By_Uid(row.Dependence_answer_row_uid);
    if (!parent)
        return std::nullopt;
    return DAO_CLD_Dependency::Select_Dependency_By_Value_And_Model(parent->Answer_value_1, row.Dependency_model_uid);
}

// Text that is no number lies in no range, so a word such as "N/A" has to be recognised before
// this is asked.
bool is_in(const QString& answer, const Range_List& ranges) {
    const auto number = Decimal::parse(answer);
    return number && Is_Number_In_Range(*number, ranges);
}

} // namespace

Response_Color Check_Response_Dot_Color(const QString& answer, const Colour_Lists& lists) {
    // A colour without a list may still have its usual word.
    const auto holds = [&](const QString& column, const QString& usual_word = {}) {
        const auto values = read_values(column);
        return values ? values->contains(answer, Qt::CaseInsensitive) : answer == usual_word;
    };
    // This has to come first: the default usual word is empty too, so an empty answer would match
    // a green column without a list.
    if (answer.isEmpty())
        return white;
    if (holds(lists.green))
        return green;
    if (holds(lists.yellow))
        return yellow;
    if (holds(lists.blue, word("txt_Sin_Completar")))
        return blue;
    // A value in both the red and the white list is red. A value in neither is red as well, so the
    // red list matters only against white.
    return !holds(lists.red) && holds(lists.white, not_applicable) ? white : red;
}

Response_Color Check_Response_InputField_Dot_Color(const QString& answer, const Colour_Lists& lists) {
    // Here only a column that was never set has its usual word; an empty list holds nothing.
    const auto holds = [&](const QString& column, const QString& usual_word = {}) {
        const auto ranges = read_ranges(column);
        return ranges ? is_in(answer, *ranges) : answer == usual_word;
    };
    if (answer.isEmpty())
        return white;
    if (holds(lists.yellow))
        return yellow;
    if (holds(lists.green))
        return green;
    if (holds(lists.blue, word("txt_Sin_Completar")))
        return blue;
    // The words count only while their column is unset. Once white has ranges, the word for it is
    // no number, fits none of them and ends as red.
    return !holds(lists.red) && holds(lists.white, word("txt_NA")) ? white : red;
}

Response_Color Check_Response_Tabla_Type(const DO_CLD_Answer_Row& row, const QString& answer,
                                         const QString& first_value, const QString& first_colour) {
    // Looked up before the words are compared, so without a dependency even "N/A" is red.
    const auto dependency = dependency_of(row);
    if (!dependency)
        return red;
    if (answer == word("txt_Sin_Completar"))
        return blue;
    if (answer == not_applicable)
        return white;
    // A dependency whose green column cannot be read counts as one without ranges, which makes
    // every number red.
    if (!is_in(answer, read_ranges(dependency->Dependency_range_green_data).value_or(Range_List{})))
        return red;

    // The row's own first colour tells whether a first measurement was made at all: blue and white
    // stand for an answer without one. If the first answer was a red "9" and the second is in
    // range, a double table row gets yellow; any other layout gets green.
    const bool was_measured = row.Answer_category_1 != Colour::blue && row.Answer_category_1 != Colour::white;
    const bool first_is_wrong = !first_colour.isNull() && !first_value.isEmpty() && first_colour != Colour::green;
    const bool is_double = row.Question_row_screen_type_uid == Shared::Question_Row_Screen_Doble_D_Tabla_Uid;
    return is_double && was_measured && first_is_wrong ? yellow : green;
}

// The bounds compare as decimals and not as texts, so "3.10" is inside a range that ends at "3.1".
bool Is_Number_In_Range(const Decimal& number, const Range_List& ranges) {
    return std::ranges::any_of(ranges, [&](const DO_CLD_Rango& range) {
        const auto lower = Decimal::parse(range.Rango.value(0));
        const auto upper = Decimal::parse(range.Rango.value(1));
        return lower && upper && *lower <= number && number <= *upper;
    });
}

QString Get_Value_From_Category(const QString& column) {
    return read_values(column).value_or(QStringList()).value(0);
}

std::optional<int> decimals_of(const DO_CLD_Answer_Row& row) {
    // The position in this list is the number of decimals, so the order must stay: the third
    // entry, at index 2, means two decimals.
    const QStringList by_decimals{
        Shared::Question_Category_Substype_Uid_Integer, Shared::Question_Category_Substype_Uid_One_Decimal,
        Shared::Question_Category_Substype_Uid_Two_Decimal, Shared::Question_Category_Substype_Uid_Three_Decimal};
    const qsizetype decimals = by_decimals.indexOf(row.Question_category_subtype_uid);
    return decimals < 0 ? std::nullopt : std::optional(int(decimals));
}

// The two layouts hang on opposite colours: a simple dependant applies under a red parent, a table
// dependant under a green one. A parent without a colour therefore leaves out both.
bool does_not_apply(const DO_CLD_Answer_Row& row, const QString& parent_colour) {
    if (row.is_simple_dependant())
        return parent_colour != Colour::red;
    return row.is_table_dependant() && parent_colour != Colour::green;
}

int Excluir_Rows_Dependientes(const Answer_Row_Refs& rows) {
    const QHash<QString, QString> parents = DAO_CLD_Answer_Row::parent_colours(rows);
    return int(std::ranges::count_if(rows, [&](const DO_CLD_Answer_Row* row) {
        // A missing parent and one with an empty colour differ: the first lets the row count, the
        // second goes through the rule above.
        const auto parent = parents.constFind(row->Dependence_answer_row_uid);
        return parent != parents.cend() && does_not_apply(*row, *parent);
    }));
}

} // namespace Checklist_Calculos
