#pragma once

#include "modules/support/rows/do_sat.h"

#include <vector>

/// What the technician does to a request, stored and then handed to the sender. Each throws SQLite_Error when it
/// could not be stored, and then sends nothing.
namespace SAT_Work {

/// Sends a request that is open, or sends again one that is being created, with its documents.
void send_request(const QString& report_uid, const QString& user_uid);
/// Documents added to a request that the desk has: stored pending, and sent at once.
void send_documents(const std::vector<std::pair<DO_SAT_Document, QString>>& documents);
/// A comment on a sent request. Only the comment, its marks and its author are written, so that what a download has
/// brought meanwhile stays.
void add_comment(const QString& report_uid, const QString& comment, const QString& user_uid);
/// Hides a sent request at once; it is deleted when the server confirms.
void remove_sent(const QString& report_uid);
/// Thrown away: an open request, with its documents.
void discard_open(const QString& report_uid);
/// The answer to a request for closure; a second one replaces the first.
void answer_closure(const DO_SAT_Feedback& feedback);

} // namespace SAT_Work
