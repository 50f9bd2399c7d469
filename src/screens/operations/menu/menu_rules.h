#pragma once

#include "modules/operations/rows/view_rows.h"

#include <optional>

/// What the critical-operation menu decides from rows alone.
namespace OC_Menu_Rules {

/// A group of a template with its steps, in their order.
struct Template_Group_Steps {
    QString description;
    std::vector<DO_OC_Template_Row> steps;
};

/// The text of the steps' pop-up: each group's description with ": " and two line feeds, then each step's order,
/// ". ", its description and a line feed, and one more line feed after the group.
QString steps_text(const std::vector<Template_Group_Steps>& groups);

/// The index of the report's next step among its steps: the view's, kept within them. None without steps.
std::optional<int> next_step_index(const VDO_OC_Report_Header& report, int step_count);

/// The progress of a report in its cell: the next step's number, "/" and the number of steps, while some step is still
/// to be answered; none once all are, as for a finished report listed again for its refused work order.
std::optional<QString> progress(const VDO_OC_Report_Header& report, int completed);

/// Where a resumed report goes on.
enum class Resume_Scene { steps, ppe_check };

/// A signature step outside the return to service is taken up where it is; otherwise the protective equipment and the
/// lock-out tools are checked again, when the template has any.
Resume_Scene resume_scene(const std::optional<DO_OC_Report_Row>& next_step, int next_group_order,
                          bool has_ppe_or_tools);

} // namespace OC_Menu_Rules
