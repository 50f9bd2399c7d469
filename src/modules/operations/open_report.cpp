/*
 * Resets the open report's shared state by assigning an empty value to each member.
 */
#include "modules/operations/open_report.h"

void forget_open_report() {
    using namespace Shared;
    const auto empty = [](auto&... members) { ((members = {}), ...); };
    empty(Template_Header_Selected, Actual_Report_Header, Actual_Report_Group, Actual_Report_Row_Data,
          dic_blocking_id_rows);
}
