#pragma once

#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rows/do_cld_answer_row.h"

/// What the technician does to a checklist: each of these stores it, marked as unsent, and starts its upload.
///
/// They throw SQLite_Error when it could not be stored, and have then changed neither the tables nor their argument.
/// A failure to send is nobody's concern: the mark makes the next resend try again.
namespace Checklist_Work {

/// Stamps the row with the user and the time. Its photos are to be stored first.
void store_answer(DO_CLD_Answer_Row& row);
/// The same for the dependants whose answers have been taken away.
void store_reset_answers(Answer_Rows& rows);

/// The new photos and the removals that the row's editor holds in `Shared`, which it then no longer does.
void store_edited_photos();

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
