#pragma once

#include "journeys/main_road/verdict.h"

/// Her downloads, compared with what the server served her: each table that a module downloads holds every row that
/// the server had enabled for her choice of turbines when her last download of it began (without one in the journal, up
/// to the table's change mark; a table still empty, every such row that the fleet began with), and holds it as the
/// download stores it, column by column, but for the columns that the device keeps of its own. The rows of the report
/// that she threw away from the sent tab, and the links of jobs to the rows of a checklist that was closed and has left
/// the device, are the exception: the server serves them still, and the device rightly keeps none. Read while the
/// device is still hers, since the change of user empties it.
namespace Download_Verdict {

/// "TABLE: N of the M rows served up to MARK are missing: KEY, ..." for each table that lacks rows, "TABLE.COLUMN: N
/// of the rows held differ from those served: ..." for each column that holds otherwise, and "TABLE: not compared, for
/// WHY" for each that cannot be compared and has no reason to be passed over. With `only`, of the tables whose name
/// begins so.
QStringList missing_rows(Test_Backend& backend, const QString& only = {});

/// Reads the device for the verdict, before she hands it over.
void take(Test_Backend& backend);

/// Reads the tables of the lock-out reports for the verdict, before she throws hers away.
void look_at_the_report(Test_Backend& backend);

/// What `take` found in this process, and what the successor's device lacks or holds otherwise, as "downloads".
Losses judge(Test_Backend& backend);

} // namespace Download_Verdict
