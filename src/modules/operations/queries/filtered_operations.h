#pragma once

#include "modules/assets/rules/structure_selection.h"
#include "modules/operations/rules/operation_filters.h"

#include <memory>

/// The lists of the critical-operation menu that an accepted filter lets through, one for each tab.
namespace OC_Filtered_Lists {

/// The uids of the chosen wind farm and turbine, read when they are asked for, so that a level that has been
/// cleared no longer narrows. Empty, which narrows nothing, for a level without a choice or whose item has gone.
struct Place {
    QString deployment_uid;
    QString machine_uid;
};
Place place_of(const Structure_Selection& selection);

/// The templates of those documents that pass the code and version, and whose own description passes.
std::vector<DO_OC_Template_Header> master(const std::vector<std::shared_ptr<DO_KEL_repository>>& documents,
                                          const OC_Filters::Values& values);
/// The reports in discharge or commissioning at that place that pass the fields.
std::vector<VDO_OC_Report_Header> in_progress(const Place& place, const OC_Filters::Values& values);
/// The finished reports at that place that pass the fields.
Report_Headers sent(const Place& place, const OC_Filters::Values& values);

// The bases of the quick search boxes.

/// The reports in progress whose document or template is no longer on the device, which no document selects.
std::vector<VDO_OC_Report_Header> in_progress_without_document();
/// The reports in progress under those documents, then those without one; only those in discharge or commissioning.
std::vector<VDO_OC_Report_Header> in_progress_of_documents(const std::vector<int>& repository_ids);

} // namespace OC_Filtered_Lists
