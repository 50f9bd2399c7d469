/*
 * Works out texts, positions and the scene of a resumed report from its arguments alone, without
 * queries or shared state. The progress text takes its position from next_step_index, as resuming
 * does, so both agree on the next step.
 */
#include "screens/operations/menu/menu_rules.h"

namespace OC_Menu_Rules {

QString steps_text(const std::vector<Template_Group_Steps>& groups) {
    QString text;
    for (const Template_Group_Steps& group : groups) {
        text += group.description + ": \n\n";
        for (const DO_OC_Template_Row& step : group.steps)
            text += QString::number(step.template_row_order) + ". " + step.template_row_description + '\n';
        text += '\n';
    }
    return text;
}

std::optional<int> next_step_index(const VDO_OC_Report_Header& report, int step_count) {
    if (step_count <= 0)
        return std::nullopt;
    bool read = false;
    const int index = report.actual_Row_Number.toInt(&read);
    // Once every step is answered the view points past the last one.
    return std::clamp(read ? index : 0, 0, step_count - 1);
}

std::optional<QString> progress(const VDO_OC_Report_Header& report, int completed) {
    bool read = false;
    const int total = report.total_rows.toInt(&read);
    // With a count of zero or more, this also ensures that total is above zero, so next_step_index
    // below has a value. Row number 3 of 8 gives index 3 and the text "4/8".
    if (!read || completed >= total)
        return std::nullopt;
    return QString::number(*next_step_index(report, total) + 1) + '/' + QString::number(total);
}

Resume_Scene resume_scene(const std::optional<DO_OC_Report_Row>& next_step, int next_group_order,
                          bool has_ppe_or_tools) {
    if (next_step && next_group_order != 2 && next_step->signature)
        return Resume_Scene::steps;
    return has_ppe_or_tools ? Resume_Scene::ppe_check : Resume_Scene::steps;
}

} // namespace OC_Menu_Rules
