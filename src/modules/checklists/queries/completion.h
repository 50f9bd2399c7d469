#pragma once

// How far a checklist has come, by the stored `IsCompleted` of its rows. Any thread may ask.

#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rows/do_cld_answer_row.h"

namespace Shared {
/// Its rows hold only the columns that the rules read.
struct percentage_Package {
    /// As the back end is told it: a completed row that no longer applies can take it past 100. 0 when no row applies.
    float percentage = 0;
    Answer_Rows lst_rows;      ///< all but the information rows
    Answer_Rows lst_rows_Blue; ///< of those, the ones with either answer blue
    Answer_Rows lst_rows_Completed;
    int dependence_Row_Without_Answer = 0; ///< the dependent rows that do not apply
};
} // namespace Shared

namespace DAO_CLD_Answer_Header {

Shared::percentage_Package Get_Headers_Row_Completed_Percentage(const QString& header_uid);
/// The share of the questions that apply which are completed: what the screens show, and 100 when the checklist can be
/// closed. A row that no longer applies is hidden from the technician, so an answer that it has kept counts for
/// nothing.
float completed_percentage(const QString& header_uid);
/// As every screen shows it, in the language's decimals: at most one decimal, and an unfinished checklist never rounded
/// up to "100", which would let it be closed.
QString percentage_text(float percentage);
/// Brings the `Percentage` of these headers up to date, in them and, where the disk has room, in the table.
void update_percentages(Answer_Headers& headers);
/// Brings the `Percentage` of these checklists up to date in the table, as a part of the write that has stored what
/// changes it: their rows, or their headers as the server lists them.
void store_percentages(const QStringList& header_uids);
/// The same, for the checklists of these rows.
void store_percentages_of(const Answer_Rows& rows);

} // namespace DAO_CLD_Answer_Header
