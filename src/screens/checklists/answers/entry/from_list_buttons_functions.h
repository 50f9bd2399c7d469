#pragma once

#include "modules/checklists/rows/do_cld_answer_row.h"

/// The answers that are given straight from the list. They work on a copy of the row, so the list goes on showing what
/// is stored until the new answer is. One that changes the row's colour is confirmed first.
namespace From_List_Buttons_Functions {

/// A date, a text or a value of the row's list. An empty value is no answer.
void Answered_Date_Question(const DO_CLD_Answer_Row& row, const QString& value);

/// Both give the row its good answer or, when it has it already, take it away.
void Button_OK(const DO_CLD_Answer_Row& row);
void Button_Unique_Green_Values(const DO_CLD_Answer_Row& row);

/// A code that is not the row's serial number is a wrong answer, and becomes its comment.
void qr_scan_finished(const DO_CLD_Answer_Row& row, const QString& code);

} // namespace From_List_Buttons_Functions
