#pragma once

// What is known of the report being made or carried on. It outlives the scenes, so that a visit to another scene
// loses nothing.

#include "core/run_state.h"
#include "modules/operations/rows/view_rows.h"

#include <QHash>

/// By the identifier of a queued upload of steps: the steps that it carries.
using Steps_By_Request = QHash<QString, Report_Rows>;

namespace Shared {

/// The template chosen in the menu for a new report.
RUN_STATE(DO_OC_Template_Header, Template_Header_Selected, );
RUN_STATE(std::optional<DO_OC_Report_Header>, Actual_Report_Header, );
RUN_STATE(std::optional<DO_OC_Report_Group>, Actual_Report_Group, ); ///< its current phase
/// The current step, with a photo taken for it, across a visit to another scene.
RUN_STATE(std::optional<VDO_OC_Report_Row>, Actual_Report_Row_Data, );
RUN_STATE(Steps_By_Request, dic_blocking_id_rows, );

} // namespace Shared

/// Puts all of it back as it was at the start.
void forget_open_report();
