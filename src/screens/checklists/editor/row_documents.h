#pragma once

struct DO_CLD_Answer_Row;

/// Opens the documents of a question or, without `from_Document`, its reference pictures: one directly, several in a
/// list.
void Document_OnClick(const DO_CLD_Answer_Row& answer_Row, bool from_Document);
