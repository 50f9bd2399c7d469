#pragma once

#include "modules/checklists/rows/do_cld_answer_row.h"

namespace Answer_Store {

/// Stamps the answer with the user and the time, stores it and queues its upload. The rows that depend on it lose
/// their answers, photos and links to pending jobs, whatever the new answer is.
///
/// Returns what was stored, the answered row first; nothing when it could not be, and then nothing has changed.
Answer_Rows Update_Answer_Row(DO_CLD_Answer_Row row, bool with_edited_photos);

} // namespace Answer_Store
