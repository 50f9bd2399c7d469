/*
 * Calls the rules of OC_Menu_Rules directly with rows built in memory, so neither a database nor a
 * scene is needed. The counters reach the rules as text, the way a report header carries them, and
 * at() builds such a header. The cases fix how progress reads, which step comes next, which scene
 * a resumed report opens, and how the steps are laid out as text.
 */
#include "screens/operations/menu/menu_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace OC_Menu_Rules;

VDO_OC_Report_Header at(const QString& next, const QString& total) {
    VDO_OC_Report_Header report;
    report.actual_Row_Number = next;
    report.total_rows = total;
    return report;
}

TEST(OC_Menu_Rules, the_progress_names_the_next_step_until_every_step_is_answered) {
    struct Case {
        QString next;
        QString total;
        int completed;
        std::optional<QString> shown;
    };
    // The number shown is the zero-based next step plus one: "2" of "12" gives 3/12. An empty next
    // step counts as 0, while an empty total leaves nothing to show.
    const Case cases[] = {
        {"0", "12", 0, "1/12"},
        {"2", "12", 2, "3/12"},
        {"11", "12", 11, "12/12"},
        // A report sent back for its work order points past its last step: it is listed for the work order alone.
        {"13", "12", 12, std::nullopt},
        // A view that lags behind the steps never shows a step beyond the last.
        {"14", "12", 11, "12/12"},
        {"", "12", 0, "1/12"},
        {"0", "", 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(progress(at(c.next, c.total), c.completed), c.shown)
            << c.next.toStdString() << " of " << c.total.toStdString();
}

TEST(OC_Menu_Rules, the_next_step_of_a_finished_report_is_its_last_and_a_report_without_steps_has_none) {
    // The index is held within the list: 11 with 10 steps gives 9, the last one, and -1 gives 0.
    EXPECT_EQ(next_step_index(at("11", "10"), 10), 9);
    EXPECT_EQ(next_step_index(at("-1", "10"), 10), 0);
    EXPECT_EQ(next_step_index(at("4", "10"), 10), 4);
    EXPECT_EQ(next_step_index(at("0", "0"), 0), std::nullopt);
}

TEST(OC_Menu_Rules, a_resumed_report_checks_its_equipment_again_unless_it_stands_at_a_signature_of_the_lock_out) {
    DO_OC_Report_Row signature;
    signature.signature = true;
    const DO_OC_Report_Row plain;
    struct Case {
        std::optional<DO_OC_Report_Row> next;
        int group_order;
        bool has_ppe_or_tools;
        Resume_Scene scene;
    };
    // The steps open directly when there is no equipment to check, or at a signature of group 1.
    // The same signature in group 2, or no next step at all, goes through the check first.
    const Case cases[] = {
        {signature, 1, true, Resume_Scene::steps},  {signature, 2, true, Resume_Scene::ppe_check},
        {plain, 1, true, Resume_Scene::ppe_check},  {plain, 1, false, Resume_Scene::steps},
        {signature, 2, false, Resume_Scene::steps}, {std::nullopt, 0, true, Resume_Scene::ppe_check},
    };
    int n = 0;
    for (const Case& c : cases)
        EXPECT_EQ(resume_scene(c.next, c.group_order, c.has_ppe_or_tools), c.scene) << n++;
}

TEST(OC_Menu_Rules, the_steps_are_listed_by_group_each_group_closed_by_a_blank_line) {
    const auto step = [](int order, const QString& description) {
        DO_OC_Template_Row row;
        row.template_row_order = order;
        row.template_row_description = description;
        return row;
    };
    const std::vector<Template_Group_Steps> groups = {
        {"Descargo", {step(1, "Abrir el seccionador"), step(2, "Colocar el candado")}},
        {"Puesta en servicio", {step(1, "Retirar el candado"), step(2, "Cerrar el seccionador")}},
    };
    // The numbering restarts at 1 in the second group, and the last group ends with a blank line
    // too.
    EXPECT_EQ(steps_text(groups), "Descargo: \n\n1. Abrir el seccionador\n2. Colocar el candado\n\n"
                                  "Puesta en servicio: \n\n1. Retirar el candado\n2. Cerrar el seccionador\n\n");
}

} // namespace
