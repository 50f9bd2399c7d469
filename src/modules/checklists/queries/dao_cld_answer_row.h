#pragma once

#include "modules/checklists/rows/do_cld_answer_row.h"

#include <QHash>

/// The questions of the checklists, with their answers. Lists come in the table's order.
namespace DAO_CLD_Answer_Row {

std::optional<DO_CLD_Answer_Row> Select_Row_By_Uid(const QString& answer_row_uid);
Answer_Rows Select_Rows_By_Header_Uid(const QString& answer_header_uid);
/// The same, for a list on screen.
Shared_Answer_Rows shared_rows_of(const QString& answer_header_uid);
/// The same with only the columns that the rules read, which is much faster. Such a row must not be stored.
Answer_Rows Select_Answer_Row_Elements_By_Header_Uid(const QString& answer_header_uid);
QStringList Select_Answer_Row_Uids_By_Header_Uid(const QString& answer_header_uid);
int Count_Answer_Rows_By_Header_Uid(const QString& answer_header_uid);
/// The rows whose parent is that one.
Answer_Rows Select_Rows_Dependency(const QString& answer_row_uid);

Answer_Rows Select_Rows_Pending();
Answer_Rows Select_Rows_Pending_By_Header_Uid(const QString& answer_header_uid);

/// The first colour of the parent of each of `rows`, by the parent's uid. A parent that is itself among `rows` is
/// taken from there, any other from the table; one that is in neither has no entry.
QHash<QString, QString> parent_colours(const Answer_Row_Refs& rows);

/// Inserts or replaces, after bringing `IsCompleted` and `Is_Blocked` up to date. Store a row's photos before it.
void store(DO_CLD_Answer_Row& row);
void store(Answer_Rows& rows);
/// The same for a page from the server, on any thread. It takes out of `rows` those whose stored answer is unsent, and
/// marks those that have a pending job.
void store_downloaded(Answer_Rows& rows);

/// Rewrites `IsCompleted` and `Is_Blocked` where they are no longer true, after a change to photos or links: of one
/// row or, on any thread, of every checklist.
void refresh_state(const QString& answer_row_uid);
void refresh_all_states();
/// Sets `Is_Pending_Job_Created` on every row that has a link. It never clears it.
void mark_rows_with_jobs();

// These change only what they name.
void Update_CLD_Pending(bool pending, const QString& answer_row_uid);
void Update_Is_Pending_Job_Created(const QString& answer_row_uid, bool status);

void Delete_All_Rows_Header(const QString& answer_header_uid);
void Delete_Not_Pending_Answer_Row();

} // namespace DAO_CLD_Answer_Row
