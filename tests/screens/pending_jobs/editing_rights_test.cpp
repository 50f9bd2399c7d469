/*
 * Checks the rules that decide what the job editor lets a user do, as tables of inputs and
 * expected answers. A status, a role and, for some rules, the origin of the job go in; the
 * editable fields, the attachment rights, the material rights or the statuses on offer come out.
 * The functions are called with plain values and no fixture, so no case depends on another. A
 * failing cell is named by the status and role streamed after its expectation.
 */
#include "screens/pending_jobs/editor/editing_rights.h"

#include <gtest/gtest.h>

namespace {

using namespace Editing_Rights;

TEST(Editing_Rights, what_may_be_changed_follows_the_status_and_the_role) {
    using enum Fields;
    // By role "1", "2", "3" and none.
    const std::pair<std::optional<QString>, std::array<Fields, 4>> table[] = {
        {"NEW", {all, all, all, all}},
        {"CHECKED", {all, all, details, none}},
        {"REVIEWED", {all, details, details, none}},
        {"PENDING", {all, all, all, none}},
        {"INPROG", {details_and_notify, details_and_notify, details_and_notify, none}},
        {"RESOLVED", {none, none, none, none}},
        {"CANCEL", {none, none, none, none}},
        {std::nullopt, {none, none, none, none}},
    };
    // The order must match the columns of the table: roles[2] is "3", so a CHECKED job expects
    // details there. The empty string is a user without a role, who may edit a NEW job and no
    // other.
    const QString roles[] = {"1", "2", "3", ""};
    for (const auto& [status, expected] : table)
        for (int role = 0; role < 4; ++role)
            EXPECT_EQ(fields(status, roles[role]), expected[role])
                << status.value_or("none").toStdString() << " " << roles[role].toStdString();
}

TEST(Editing_Rights, attachments_of_a_checked_job_are_only_shown_and_only_to_supervisors) {
    // The first flag is whether attachments are shown, the second whether they can be changed. A
    // CHECKED job gives role "3" {true, false}, a PENDING one gives role "1" both.
    const std::tuple<const char*, const char*, Attachments> cases[] = {
        {"CHECKED", "1", {false, false}},  {"CHECKED", "3", {true, false}}, {"REVIEWED", "2", {true, false}},
        {"PENDING", "1", {true, true}},    {"INPROG", "3", {true, true}},   {"PENDING", "", {false, false}},
        {"RESOLVED", "1", {false, false}}, {"", "1", {false, false}},
    };
    for (const auto& [status, role, expected] : cases)
        EXPECT_EQ(attachments(status, role), expected) << status << " " << role;
}

TEST(Editing_Rights, material_lines_open_by_where_the_job_comes_from) {
    // The last two values are refused_meanwhile and the expected answer. Origin matters on its
    // own: PENDING without a role is closed for a stored job and open for a refused one. A queued
    // NEW job is open until refused_meanwhile turns true.
    const std::tuple<Source, const char*, const char*, bool, bool> cases[] = {
        {Source::stored, "REVIEWED", "1", false, true}, {Source::stored, "REVIEWED", "2", false, false},
        {Source::stored, "PENDING", "3", false, true},  {Source::stored, "PENDING", "", false, false},
        {Source::stored, "INPROG", "1", false, false},  {Source::refused, "PENDING", "", false, true},
        {Source::refused, "INPROG", "2", false, true},  {Source::refused, "INPROG", "", false, false},
        {Source::queued, "NEW", "", false, true},       {Source::queued, "NEW", "", true, false},
        {Source::queued, "REVIEWED", "1", true, false}, {Source::queued, "INPROG", "3", false, true},
        {Source::queued, "CANCEL", "1", false, false},
    };
    for (const auto& [source, status, role, refused_meanwhile, expected] : cases)
        EXPECT_EQ(materials(source, status, role, refused_meanwhile), expected)
            << static_cast<int>(source) << " " << status << " " << role;
}

} // namespace

// The first list of each row is spelled List{...} because std::array wraps a plain array, and a
// bare first brace would be taken for that inner array. Lists compare element by element, so the
// order in which statuses are offered is checked too.
TEST(Editing_Rights, each_role_moves_a_job_to_its_own_statuses_and_a_technician_none_of_a_stored_one) {
    using List = QStringList;
    // By role "1", "2" and "3", for a job not yet in Maximo.
    const std::pair<const char*, std::array<List, 3>> table[] = {
        {"PENDING", {List{"CHECKED", "REVIEWED", "CANCEL"}, {"CHECKED", "CANCEL"}, {"RESOLVED", "CANCEL"}}},
        {"CHECKED", {List{"PENDING", "REVIEWED", "CANCEL"}, {"PENDING", "CANCEL"}, {"RESOLVED", "PENDING", "CANCEL"}}},
        {"REVIEWED",
         {List{"PENDING", "CHECKED", "CANCEL"}, {"PENDING", "CHECKED", "CANCEL"}, {"RESOLVED", "PENDING", "CANCEL"}}},
        {"RESOLVED",
         {List{"PENDING", "CHECKED", "REVIEWED", "CANCEL"}, {"PENDING", "CHECKED", "CANCEL"}, {"PENDING", "CANCEL"}}},
        {"INPROG",
         {List{"PENDING", "CHECKED", "REVIEWED", "RESOLVED", "CANCEL"},
          {"PENDING", "CHECKED", "RESOLVED", "CANCEL"},
          {"PENDING", "CHECKED"}}},
        {"NEW", {List{}, {}, {}}},
        {"CANCEL", {List{}, {}, {}}},
    };
    for (const auto& [status, expected] : table)
        for (int role = 0; role < 3; ++role)
            EXPECT_EQ(next_statuses(QString(status), QString::number(role + 1), false), expected[role])
                << status << " " << role + 1;
    // With the last argument true the job is already in Maximo: role "3" loses the PENDING and
    // CHECKED that the table gives it for INPROG, while role "1" keeps its five.
    EXPECT_TRUE(next_statuses(QString("INPROG"), "3", true).isEmpty());
    EXPECT_EQ(next_statuses(QString("INPROG"), "1", true).size(), 5);
    EXPECT_TRUE(next_statuses(std::nullopt, "1", false).isEmpty());
    EXPECT_TRUE(next_statuses(QString("PENDING"), "", false).isEmpty());
}
