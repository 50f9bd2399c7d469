/*
 * Checks the rules that move a technician through a report's steps, using steps built in memory
 * with no database. A string of letters describes the steps and a map adds the jumps, from which
 * steps_of makes the rows handed to the rules. Positions are indexes from 0, both in what the
 * rules receive and in what they return.
 */
#include "modules/operations/rules/steps.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Step_Rules;

/// A report's steps by their conditions: D done, N not done, O open. A jump names the index of the step that a step
/// sends the technician to, or -1 for one that the report does not have.
Steps steps_of(const QString& conditions, const std::map<int, int>& jumps = {}) {
    Steps steps;
    for (int i = 0; i < conditions.size(); ++i) {
        VDO_OC_Report_Row step;
        step.report_row_uid = "S" + QString::number(i);
        step.template_row_uid = "T" + QString::number(i);
        // An answered step counts as completed whether it was done or not, so N sets completed
        // without accomplished. "DNO" gives completed, completed, open.
        step.completed = conditions[i] != 'O';
        step.report_row_accomplished = conditions[i] == 'D';
        step.not_done = conditions[i] == 'N';
        step.report_row_comment = step.not_done ? QString("Falta la llave") : QString("");
        if (const auto jump = jumps.find(i); jump != jumps.end())
            step.following_row_uid = jump->second < 0 ? QString("GONE") : "S" + QString::number(jump->second);
        steps.push_back(step);
    }
    return steps;
}

TEST(Step_Rules, a_report_is_taken_up_after_its_last_step_done_or_where_its_last_step_not_done_sends) {
    struct Case {
        const char* what;
        QString conditions;
        std::map<int, int> jumps;
        int position;
    };
    // The last answered step decides. If it is done, the next one is taken, or the last when there
    // is none after it. If it is not done, a jump forward is followed, a missing jump stays put,
    // and a jump that is gone or leads back moves on by one: in "DDNO" index 2 points to 0, so the
    // result is 3.
    const Case cases[] = {
        {"a new report", "OOOO", {}, 0},
        {"half done", "DDOO", {}, 2},
        {"every step done: the last", "DDDD", {}, 3},
        {"a not-done step with no jump stays on it", "DNOO", {}, 1},
        {"a jump forward", "DNOOO", {{1, 4}}, 4},
        {"a jump to a step before the answered ones", "DDNO", {{2, 0}}, 3},
        {"the target is gone", "DNOO", {{1, -1}}, 2},
        {"the second jump counts, not the first", "DNODNOOO", {{1, 3}, {4, 7}}, 7},
        {"a single step", "O", {}, 0},
        {"no steps", "", {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(initial_position(steps_of(c.conditions, c.jumps)), c.position) << c.what;
}

TEST(Step_Rules, back_returns_to_the_step_not_done_whose_jump_skipped_the_steps_before) {
    struct Case {
        const char* what;
        QString conditions;
        std::map<int, int> jumps;
        int from;
        int to;
    };
    // Open steps that a jump passed over are skipped on the way back. From 4 in "DNOOO", indexes 3
    // and 2 are open, so Back lands on 1.
    const Case cases[] = {
        {"one back", "DDOO", {}, 2, 1},
        {"the first step stays", "OOOO", {}, 0, 0},
        {"a single step stays", "O", {}, 0, 0},
        {"from a jump's target", "DNOOO", {{1, 4}}, 4, 1},
        // After a second jump, Back lands on the nearest step not done, not on the first one.
        {"from the second jump's target", "DNODNOOO", {{1, 3}, {4, 7}}, 7, 4},
        {"among answered steps", "DNDD", {}, 3, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(back_from(steps_of(c.conditions, c.jumps), c.from), c.to) << c.what;
}

TEST(Step_Rules, a_jump_finds_its_step_by_its_own_uid_or_its_template_and_none_when_it_is_gone) {
    // Own uids start with S and template uids with T, so each lookup shows which of the two
    // matched.
    const Steps steps = steps_of("DNOO");
    EXPECT_EQ(jump_target(steps, "S3"), 3);
    EXPECT_EQ(jump_target(steps, "T2"), 2);
    EXPECT_EQ(jump_target(steps, "GONE"), -1);
    EXPECT_EQ(jump_target(steps, ""), -1);
    // Steps without a jump have no target uid, so null has to give -1 just as the empty text does.
    EXPECT_EQ(jump_target(steps, QString()), -1);
}

TEST(Step_Rules, the_buttons_follow_the_position) {
    EXPECT_EQ(buttons_at(0, 1), Buttons::Last); // back and end on a report of one step
    // Positions count from 0, so in a report of three steps the last is 2.
    EXPECT_EQ(buttons_at(0, 3), Buttons::First);
    EXPECT_EQ(buttons_at(1, 3), Buttons::Between);
    EXPECT_EQ(buttons_at(2, 3), Buttons::Last);
}

TEST(Step_Rules, the_missing_items_are_listed_in_order) {
    // Members left out of the braces keep their defaults, so this also shows that no photo or
    // signature is asked for unless required.
    EXPECT_EQ(missing_items({.verified = true}), QStringList());
    EXPECT_EQ(missing_items({.verified = false, .photo_required = true, .signature_required = true}),
              QStringList({"txt_OC_Confirmar_Paso", "txt_OC_Photo_Needed", "txt_Pop_Up_Signature"}));
    // A requirement that is already met adds nothing to the list.
    EXPECT_EQ(missing_items({.verified = true,
                             .photo_required = true,
                             .has_photo = true,
                             .signature_required = true,
                             .is_signed = true}),
              QStringList());
    EXPECT_EQ(missing_items({.verified = true, .photo_required = false, .signature_required = true}),
              QStringList({"txt_Pop_Up_Signature"}));
}

} // namespace
