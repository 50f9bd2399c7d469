#pragma once

#include <QString>

struct DO_CLD_Answer_Row;

/// How a question is answered without the editor.
enum class Quick_Answer { none, ok, scan, date, single_value, value_list, number, text };

Quick_Answer quick_answer_of(const DO_CLD_Answer_Row& row);

/// What a question's cell shows of its answer. The tints are names of colours, and empty for a plain button.
struct Question_Look {
    QString second_dot;
    QString quick_text; ///< in markup
    QString quick_tint;
    QString editor_tint;
};

Question_Look look_of(const DO_CLD_Answer_Row& row);
