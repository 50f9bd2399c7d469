/*
 * Tests the rules behind the material lines and the proposed target date of the job editor.
 * Material_Lines changes a vector of lines in place, and the first test carries one vector
 * through, so its later checks depend on the earlier steps. proposed_target_date prefers a stored
 * objective for the priority and falls back to a fixed number of days.
 */
#include "core/shared.h"
#include "db/db_access.h"
#include "modules/assets/rows/master_domains.h"
#include "modules/pending_jobs/write_back_fixture.h"
#include "screens/pending_jobs/editor/material_lines.h"

namespace {

// Joins item and quantity, so one comparison checks the order, the quantities and that no item is
// doubled.
QStringList shown(const std::vector<Material_Write>& lines) {
    QStringList texts;
    for (const auto& line : lines)
        texts << line.itemnum + "=" + line.itemqty;
    return texts;
}

TEST(Material_Lines, one_line_per_item_in_the_order_added_and_steps_of_one) {
    std::vector<Material_Write> lines;
    EXPECT_TRUE(Material_Lines::add(lines, {"M-2", "M-1"}, "1", 0));
    EXPECT_FALSE(Material_Lines::add(lines, {"M-1"}, "5", 0)); // already a line: the picker stays open
    // M-1 is skipped and keeps its quantity of 1; M-3 is new, which is enough for the answer to be
    // true.
    EXPECT_TRUE(Material_Lines::add(lines, {"M-1", "M-3"}, "0", 0));
    EXPECT_THAT(shown(lines), ElementsAre("M-2=1", "M-1=1", "M-3=0"));

    Material_Lines::step(lines, "M-2", false); // 1 gives 0, which the save refuses
    Material_Lines::step(lines, "M-3", false); // below 1 nothing happens
    Material_Lines::step(lines, "M-1", true);
    lines[2].itemqty = "0.5";
    Material_Lines::step(lines, "M-3", false);
    EXPECT_THAT(shown(lines), ElementsAre("M-2=0", "M-1=2", "M-3=0.5"));

    // Text that is not a number counts as 0, so one step up gives 1.
    lines[0].itemqty = "dos";
    Material_Lines::step(lines, "M-2", true);
    Material_Lines::remove(lines, "M-1");
    EXPECT_THAT(shown(lines), ElementsAre("M-2=1", "M-3=0.5"));

    // Minutes over 59 are cut to 59 and not carried into the hours; an empty text stays empty.
    EXPECT_EQ(checked_minutes("75"), "59");
    EXPECT_EQ(checked_minutes("60"), "59");
    EXPECT_EQ(checked_minutes("59"), "59");
    EXPECT_EQ(checked_minutes(""), "");
}

struct Proposed_Date : testing::Test, Test_Session {
    Proposed_Date() : Test_Session({.modules = {install_sync, install_assets, install_pending_jobs}}) {}
};

TEST_F(Proposed_Date, a_priority_proposes_its_objective_or_the_usual_days) {
    const Date_Time now{2026, 6, 15, 12, 0, 0};
    // With no objectives stored the fixed days apply to options 2, 3 and 4, and the others propose
    // nothing.
    database(Shared::READ_DB_NAME).Table<DO_SRObjective>().Delete();
    const std::pair<int, std::optional<Date_Time>> usual[] = {
        {0, std::nullopt},
        {1, std::nullopt},
        {2, now + std::chrono::days(7)},
        {3, now + std::chrono::days(60)},
        {4, now + std::chrono::days(90)},
        {5, std::nullopt},
    };
    for (const auto& [option, expected] : usual)
        EXPECT_EQ(proposed_target_date(option, now), expected) << option;

    DO_SRObjective objective;
    // The description ties the row to option 2, whose date moves from 7 days to these 3.
    objective.Value = "3";
    objective.Description_es = objective.Description_en = "Prioridad2";
    database(Shared::READ_DB_NAME).Insert(objective);
    // A value that is not a number is passed over, so option 3 keeps its 60 days.
    objective.Value = "pronto";
    objective.Description_es = objective.Description_en = "Prioridad3";
    database(Shared::READ_DB_NAME).Insert(objective);
    EXPECT_EQ(proposed_target_date(2, now), now + std::chrono::days(3));
    EXPECT_EQ(proposed_target_date(3, now), now + std::chrono::days(60));
}

} // namespace
