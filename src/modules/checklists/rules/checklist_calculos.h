#pragma once

#include "modules/checklists/rows/do_cld_answer_row.h"
#include "modules/checklists/rules/decimal.h"

/// The five range columns that colour one answer of a row.
struct Colour_Lists {
    QString green = "[]";
    QString yellow = "[]";
    QString blue = "[]";
    QString red = "[]";
    QString white = "[]";

    static Colour_Lists first_of(const DO_CLD_Answer_Row& row);
    static Colour_Lists second_of(const DO_CLD_Answer_Row& row);
};

/// The rules that give an answer its colour. `Shared::to_string` turns a result into what the row stores.
namespace Checklist_Calculos {

using Shared::Response_Color;

/// For a value from a list, whatever its case. An empty answer is white, and one that is in no list red.
Response_Color Check_Response_Dot_Color(const QString& answer, const Colour_Lists& lists);

/// For a number, written with a point. Where ranges overlap, yellow comes before green. An empty answer is white, and
/// one that is in no range red.
Response_Color Check_Response_InputField_Dot_Color(const QString& answer, const Colour_Lists& lists);

/// For a number whose green ranges hang on the stored answer of the row's parent. `first_value` and `first_colour` are
/// the row's first answer as it stands on screen: after a wrong one, a good second measurement is yellow.
Response_Color Check_Response_Tabla_Type(const DO_CLD_Answer_Row& row, const QString& answer,
                                         const QString& first_value, const QString& first_colour);

/// Both bounds count. A range with a bound that cannot be read holds nothing.
bool Is_Number_In_Range(const Decimal& number, const Range_List& ranges);

/// The first value of a range column, which is the answer that a scanned code gives; null when it has none.
QString Get_Value_From_Category(const QString& column);

/// How many decimals the row's numbers keep. Nothing for a row that is not answered with a number.
std::optional<int> decimals_of(const DO_CLD_Answer_Row& row);

/// Whether a dependent row is left out of the totals while its parent has that first colour.
bool does_not_apply(const DO_CLD_Answer_Row& row, const QString& parent_colour);
/// How many of the rows are. A row whose parent is neither among them nor stored applies.
int Excluir_Rows_Dependientes(const Answer_Row_Refs& rows);

} // namespace Checklist_Calculos
