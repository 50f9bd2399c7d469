#pragma once

#include "journeys/main_road/verdict.h"

/// Her downloads, compared with what the server served her: each table that a module downloads holds every row that
/// the server has enabled for her choice of turbines, up to the table's change mark, whose moves promise just that; a
/// table still empty, every such row that the fleet began with. The rows of the report that she threw away from the
/// sent tab are the exception: the server serves them still, and the device rightly keeps none. Read while the device
/// is still hers, since the change of user empties it.
namespace Download_Verdict {

/// "TABLE: N of the M rows served up to MARK are missing: KEY, ..." for each table that lacks rows, and "TABLE: not
/// compared, for WHY" for each that cannot be compared and has no reason to be passed over.
QStringList missing_rows(Test_Backend& backend);

/// Reads the device for the verdict, before she hands it over.
void take(Test_Backend& backend);

/// What `take` found in this process, as "downloads".
Losses judge();

} // namespace Download_Verdict
