#pragma once

#include "modules/checklists/rows/do_cld_answer_row.h"

/// The rules of a number that is typed outside the editor.
namespace Numeric_Entry {

struct Reading {
    QString value;
    QString colour;

    bool operator==(const Reading&) const = default;
};

/// What the entry starts with: the answer that is about to be replaced.
Reading preset(const DO_CLD_Answer_Row& row);

/// The text rounded to the row's decimals, with its colour; the language's decimal separator counts as a point.
/// Nothing when it is no number, or the question takes none.
std::optional<Reading> read(const DO_CLD_Answer_Row& row, const QString& text);

/// Whether the row has a colour, and neither of its answers has this one.
bool changes_colour(const DO_CLD_Answer_Row& row, const Reading& reading);

/// The row with the reading as its first or its second answer. A change of colour takes away the comment.
DO_CLD_Answer_Row answered(DO_CLD_Answer_Row row, const Reading& reading);

} // namespace Numeric_Entry
