/*
 * Checks how counts of unsent work are gathered from what the modules register. Each test
 * registers kinds with fixed counts and reads back the outbox lines, the totals or the alert.
 */
#include "sync/unsent/unsent_counts.h"

#include "core/modules.h"
#include "net/unsent/unsent_work.h"
#include "support/device/test_device.h"

#include <gtest/gtest.h>

namespace {

using enum Shared::modules;

Unsent_Kind kind(const QString& name, int count, const QString& label = "label") {
    return {.name = name, .count = [count] { return count; }, .label = label};
}

TEST(Unsent_Counts, the_outbox_joins_kinds_of_one_name_and_leaves_out_the_empty) {
    const Test_Device device;
    Modules::Instance().add(Unsent_Work{
        CLD, {}, {kind("link", 0), kind("row", 2), kind("photo", 0), kind("link", 3), kind("signature", 5)}});

    const std::vector<Outbox_Line> lines = outbox_lines(CLD);
    ASSERT_EQ(lines.size(), 3);
    // The two links make 0 + 3 = 3 and keep the place of the first, though that one was empty;
    // photo, with 0, gets no line.
    EXPECT_EQ(lines[0].kind, "link");
    EXPECT_EQ(lines[0].count, 3);
    EXPECT_EQ(lines[1].kind, "row");
    EXPECT_EQ(lines[2].kind, "signature");
    EXPECT_EQ(count_unsent(Unsent_Topic::checklists), 10);
    EXPECT_EQ(count_waiting_work(), 10);
}

TEST(Unsent_Counts, all_work_lights_the_alert_but_operations_and_incidents_let_the_profile_change) {
    for (const auto& [module, blocks] : {std::pair{CLD, true}, {SAT, true}, {QOD, true}, {OC, false}, {SN, false}}) {
        SCOPED_TRACE(Shared::to_string(module).toStdString());
        // A new device for each module: the check that nothing is pending fails if the previous
        // module's work is still registered.
        const Test_Device device;
        EXPECT_FALSE(Is_Pending_Anything());
        Modules::Instance().add(Unsent_Work{module, {}, {kind("row", 1)}});
        EXPECT_TRUE(Is_Pending_Anything());
        EXPECT_EQ(IH_Pending_Exist::Exist_Pendings_Elements(), blocks);
    }
}

} // namespace
