#pragma once

#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rows/do_cld_answer_row.h"

#include <functional>

/// What the technician does to a checklist: each of these stores it, marked as unsent, and starts its upload.
///
/// They throw SQLite_Error when it could not be stored, and have then changed neither the tables nor their argument.
/// A failure to send is nobody's concern: the mark makes the next resend try again.
namespace Checklist_Work {

/// Stamps the answer with the user and the time. The rows that depend on it lose their answers, photos and links to
/// pending jobs, whatever the new answer is; their photos are withdrawn from the server as the technician's removals
/// are. Returns the rows as stored: the answered one, then those.
Answer_Rows store_answer(const DO_CLD_Answer_Row& row);
/// The same, together with the photos of its editor.
Answer_Rows store_edited_answer(const DO_CLD_Answer_Row& row);

/// The new photos and the removals that the row's editor holds in `Shared`, which it then no longer does. `along`
/// writes in the same transaction.
void store_edited_photos(const std::function<void()>& along = [] {});

/// Replaces the checklist's signature.
void sign(DO_CLD_Answer_Header& header, const QByteArray& jpeg, const QString& author);

/// The header goes once everything else of the checklist has, and the checklist then leaves the device.
void close(DO_CLD_Answer_Header& header);
void suspend(DO_CLD_Answer_Header& header);

} // namespace Checklist_Work

namespace CLD_Tools {
/// Removes all the photos of a row, in the same way.
void Reset_Answer_Row_Photos(const DO_CLD_Answer_Row& row);
} // namespace CLD_Tools
