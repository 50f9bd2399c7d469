/*
 * Runs the job list from typed filters to finished rows against a test database. Job_Criteria
 * turns input into criteria, DAO_Job_List::jobs applies them to the stored jobs, and Job_List_Rows
 * merges the result with unsent writes and adds the turbine names. The tests store their jobs
 * first and mostly compare ticket ids, which come back with the later ones first. Status buttons
 * and shown durations are worked out from plain values and need no stored jobs.
 */
#include "modules/assets/module.h"
#include "modules/pending_jobs/module.h"
#include "modules/pending_jobs/queries/job_list.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rules/job_criteria.h"
#include "modules/pending_jobs/rules/status_buttons.h"
#include "modules/pending_jobs/views/job_list_rows.h"
#include "support/db/test_database.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

struct Job_List : Database_Test {
    Job_List() : Database_Test({install_assets, install_pending_jobs}) {
        auto& kel = database(App_Config::DB_KEL);
        kel.Execute("INSERT INTO DO_KEL_deployment (Deployment_id, Deployment_uid, Deployment_txt) "
                    "VALUES (1, 'w', 'Peñas Altas'), (2, 'm', 'Mástil')");
        // Machine 3 points to deployment 9, which has no row. Jobs at X.3 therefore have a machine
        // but no wind farm, the case in which a row is left out.
        kel.Execute("INSERT INTO DO_KEL_machine (Machine_id, Machine_txt, Machine_Code, Deployment_id, "
                    "Deployment_uid) VALUES (1, 'Góndola 1', 'S.W.1', 1, 'w'), (2, 'T2', 'S.M.2', 2, 'm'), "
                    "(3, 'Stray', 'S.X.3', 9, 'x')");
    }

    // Siteid and Location together give the machine code: "S" and "W.1" match "S.W.1". The uid is
    // "U" plus the ticket id, so ticket 2 is "U2" in the group tests.
    static DO_Pending job(const QString& ticketid, const QString& location = "W.1") {
        DO_Pending job;
        job.Ticketid = ticketid;
        job.Ticketuid = "U" + ticketid;
        job.Siteid = "S";
        job.Location = location;
        job.Status = "PENDING";
        return job;
    }

    static void store(const std::vector<DO_Pending>& jobs) {
        for (const DO_Pending& each : jobs)
            read_db().InsertOrReplace(each);
    }

    // Without a machine list the jobs of all turbines are read, even unknown ones; an empty list
    // reads none.
    static std::vector<QString> found(const std::vector<Job_Criterion>& criteria,
                                      const std::optional<QStringList>& machines = std::nullopt) {
        std::vector<QString> ids;
        for (const DO_Pending& each : DAO_Job_List::jobs(machines, criteria))
            ids.push_back(each.Ticketid);
        return ids;
    }
};

TEST_F(Job_List, typed_text_is_found_whatever_its_accents_and_case_on_either_side) {
    DO_Pending gondola = job("1");
    gondola.Description = "Revisión de GÓNDOLA";
    gondola.Locdes = "Nacelle";
    DO_Pending other = job("2");
    other.Description = "Ruido en multiplicadora";
    store({gondola, other});

    for (const char* typed : {"gondola", "GÓNDOLA", "revision de", "Revisión"})
        EXPECT_THAT(found({Job_Criteria::description(typed)}), ElementsAre("1")) << typed;
    EXPECT_THAT(found({Job_Criteria::location_description("NACELLE")}), ElementsAre("1"));
    // What is typed is a text to find, never a pattern or a piece of SQL.
    for (const char* typed : {"%", "_", "' OR 1=1 --"})
        EXPECT_THAT(found({Job_Criteria::description(typed)}), IsEmpty()) << typed;
}

TEST_F(Job_List, durations_are_matched_by_hours_and_minutes) {
    // Stored durations are decimal hours as text, with or without a leading zero: ".5" is 30
    // minutes and "2.3333333" is 2 hours 20.
    const std::pair<const char*, const char*> durations[] = {{"1", "2"},         {"2", "2.5"}, {"3", ".5"},
                                                             {"4", "2.3333333"}, {"5", "0"},   {"6", "12"}};
    for (const auto& [ticket, duration] : durations) {
        DO_Pending each = job(ticket);
        each.Duration = duration;
        store({each});
    }
    struct Case {
        const char* hours;
        const char* minutes;
        bool minutes_edited;
        std::vector<QString> expected;
        // The text kept for the filter: hours, a comma, then minutes. Hours 2 with unedited
        // minutes 0 are saved as "2,".
        const char* saved;
    };
    // For 2 hours 20, 20/60 gives 2.333 after the cut, and the stored 2.3333333 begins with it.
    // Hours "0" find ".5" but not the stored "0", which only the search for no fraction returns.
    // Hours "2" must not find "12".
    const Case cases[] = {
        {"2", "", false, {"4", "2", "1"}, "2,"}, // whole hours, and any fraction of them
        {"0", "", false, {"3"}, "0,"},           // under an hour
        {"", "30", false, {"3", "2"}, ",30"},    // half an hour in any duration
        {"2", "30", true, {"2"}, "2,30"},        //
        {"2", "20", true, {"4"}, "2,20"},        // cut to five characters, and still found
        {"2", "20", false, {"4"}, "2,20"},       //
        {"", "0", true, {"6", "5", "1"}, ",0"},  // no fraction at all
        {"2", "0", false, {"1"}, "2,"},          // exactly two hours
        {"2", "", true, {"4", "2", "1"}, "2,"},  // minutes emptied: back to whole hours
        {"abc", "", false, {"3"}, "abc,"},       // no number counts as 0
    };
    for (const Case& each : cases) {
        const Job_Filter_Change change = Job_Criteria::duration(each.hours, each.minutes, each.minutes_edited);
        // Stops here if there is no criterion, since the next line dereferences it.
        ASSERT_TRUE(change.criterion) << each.hours << ',' << each.minutes;
        EXPECT_THAT(found({*change.criterion}), testing::UnorderedElementsAreArray(each.expected))
            << each.hours << ',' << each.minutes << ' ' << each.minutes_edited;
        EXPECT_EQ(change.saved, each.saved);
    }
    // With both fields empty there is nothing to filter by, so neither a criterion nor a saved
    // text is returned.
    const Job_Filter_Change emptied = Job_Criteria::duration("", "", true);
    EXPECT_FALSE(emptied.criterion);
    EXPECT_FALSE(emptied.saved);
}

TEST_F(Job_List, a_status_is_bound_and_only_some_keep_the_writes_listed) {
    DO_Pending resolved = job("1");
    resolved.Status = "RESOLVED";
    DO_Pending fresh = job("2");
    fresh.Status = "NEW";
    store({resolved, fresh, job("3")});

    // Index 0 is not quite "everything": the stored job with status NEW is still left out.
    const Job_Filter_Change none = Job_Criteria::status(0, {});
    EXPECT_THAT(found({*none.criterion}), ElementsAre("3", "1"));
    EXPECT_TRUE(none.show_writes);
    const Job_Filter_Change chosen = Job_Criteria::status(5, "RESOLVED");
    EXPECT_THAT(found({*chosen.criterion}), ElementsAre("1"));
    EXPECT_FALSE(chosen.show_writes);
    // The index is saved, not the status text.
    EXPECT_EQ(chosen.saved, "5");
    EXPECT_TRUE(Job_Criteria::status(4, "INPROG").show_writes);
}

TEST_F(Job_List, groups_go_by_links_and_work_orders_and_an_empty_list_matches_nothing) {
    DO_Pending raised = job("1");
    raised.Origrecordid = "0000004711";
    DO_Pending linked = job("2");
    linked.Origrecordid = "0000004711";
    store({raised, linked, job("3")});

    EXPECT_THAT(found({Job_Criteria::group(0, {}, {})->criterion.value()}), ElementsAre("3", "2", "1"));
    EXPECT_THAT(found({Job_Criteria::group(1, {"U2"}, {})->criterion.value()}), ElementsAre("2"));
    // With no links, group 1 must match nothing; dropping the condition would list every job
    // instead.
    EXPECT_THAT(found({Job_Criteria::group(1, {}, {})->criterion.value()}), IsEmpty());
    // Both jobs carry this work order, but U2 is passed as linked and is excluded, so only ticket
    // 1 remains.
    const auto of_work_orders = Job_Criteria::group(2, {"U2"}, {"0000004711"});
    EXPECT_THAT(found({of_work_orders->criterion.value()}), ElementsAre("1"));
    EXPECT_FALSE(of_work_orders->show_writes);
    EXPECT_FALSE(Job_Criteria::group(3, {}, {}));
}

TEST_F(Job_List, only_the_chosen_turbines_are_listed_when_asked) {
    store({job("1"), job("2", "M.2"), job("3", "Q.9")});
    EXPECT_THAT(found({}, QStringList{"S.W.1"}), ElementsAre("1"));
    EXPECT_THAT(found({}, QStringList{}), IsEmpty());
    EXPECT_THAT(found({}), ElementsAre("3", "2", "1"));
}

TEST_F(Job_List, writes_come_first_and_replace_their_job_and_unknown_turbines_are_left_out) {
    // Shares its ticket with a stored job, so it takes that job's place in the list. The location
    // text "Generador" comes from the stored job.
    Pending_Write_Data modified = Pending_Write_Data::from(job("2"));
    modified.PK = "k2";
    modified.Ticketid = "2";
    modified.Ticketuid = "U2";
    modified.Status = "RESOLVED";
    // A write without a ticket, shown as NEW. Its location W.1.GEN lies below a turbine: the row
    // shows W.1 as location and keeps the full text in locations2.
    Pending_Write_Data created = Pending_Write_Data::from(job("", "W.1.GEN"));
    created.PK = "k0";
    created.Duration = "2,5";
    // Day first: this is 3 April, as the expected Date_Time shows.
    created.Target_Date = "03/04/2026 10:00:00";
    // A conflict text on the write is what marks its row as a conflict.
    created.conflict = "BMXAA4129E";
    Pending_Write_Data astray = Pending_Write_Data::from(job("", "X.3"));
    astray.PK = "k9";
    DO_Pending described = job("2");
    described.Locdes = "Generador";
    // Only ticket 1 gets a row of its own: ticket 2 is replaced by its write, X.3 has no wind farm
    // and Q.1 no machine. With the two placeable writes that makes three rows.
    store({job("1"), described, job("3", "X.3"), job("4", "Q.1")});

    // "penas" finds "Peñas Altas", so the turbine text ignores accents and covers the wind farm's
    // name too.
    const auto rows = Job_List_Rows().build({modified, created, astray}, DAO_Job_List::jobs(std::nullopt, {}), "penas");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->PK, "k2");
    EXPECT_TRUE(rows[0]->local_data);
    EXPECT_EQ(rows[0]->location_desc, "Generador");
    EXPECT_EQ(rows[1]->status, "NEW");
    EXPECT_TRUE(rows[1]->is_conflict);
    EXPECT_EQ(rows[1]->location, "W.1");
    EXPECT_EQ(rows[1]->locations2, "W.1.GEN");
    EXPECT_EQ(rows[1]->target_date, Date_Time(2026, 4, 3, 10));
    EXPECT_EQ(rows[1]->machine_desc, "Peñas Altas Góndola 1");
    EXPECT_EQ(rows[2]->job_id, "1");
    EXPECT_FALSE(rows[2]->local_data);
    // Row ids are the positions in the finished list, counted across writes and jobs.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows[i]->id, i);
    EXPECT_THAT(Job_List_Rows().build({}, {job("1")}, "GÓNDOLA 1"), testing::SizeIs(1));
    EXPECT_THAT(Job_List_Rows().build({}, {job("1")}, "Mástil"), IsEmpty());
}

TEST_F(Job_List, a_turbine_text_reads_only_the_jobs_of_the_turbines_it_names) {
    store({job("1"), job("2", "M.2"), job("3", "X.3"), job("4", "W.1")});
    const Job_List_Rows rows;
    EXPECT_THAT(*rows.machines_named("góndola"), ElementsAre("S.W.1"));
    // The text names S.W.1 and the choice holds S.M.2. Nothing is in both, which gives an empty
    // list and not a missing one.
    EXPECT_THAT(*rows.machines_named("PENAS", QStringList{"S.M.2"}), IsEmpty());
    // The letter occurs in "Peñas Altas" and, with its accent ignored, in "Mástil".
    EXPECT_THAT(*rows.machines_named("a"), UnorderedElementsAre("S.W.1", "S.M.2"));
    EXPECT_THAT(*rows.machines_named("", QStringList{"S.M.2"}), ElementsAre("S.M.2"));
    // Neither text nor choice: no value at all, which jobs() takes as no restriction. An empty
    // list here would hide every job.
    EXPECT_FALSE(rows.machines_named(""));
    EXPECT_THAT(*rows.machines_named("Stray"), IsEmpty()); // its wind farm is not held

    const auto ids = [](const std::vector<std::shared_ptr<VDO_Pending>>& listed) {
        QStringList found;
        for (const auto& row : listed)
            found << row->job_id;
        return found;
    };
    // Reading fewer jobs must not change the outcome. build() filters by the text as well, so the
    // narrowed and the full read have to give the same rows in the same order, even for a text
    // that matches nothing.
    for (const QString text : {"gondola 1", "mástil", "a", "nowhere", ""})
        EXPECT_EQ(ids(rows.build({}, DAO_Job_List::jobs(rows.machines_named(text), {}), text)),
                  ids(rows.build({}, DAO_Job_List::jobs(std::nullopt, {}), text)))
            << text.toStdString();
}

TEST_F(Job_List, status_buttons_follow_the_kind_of_row_the_role_and_the_status) {
    using enum VDO_Pending::Pending_Type;
    struct Case {
        VDO_Pending::Pending_Type type;
        const char* role;
        const char* status;
        // No value and a default Status_Buttons are different answers, and the comparison keeps
        // them apart.
        std::optional<Status_Buttons> expected;
    };
    // The same role and status can differ by kind of row: role 3 with PENDING gets all three flags
    // for OT but the default for PENDING_MODULE.
    const Case cases[] = {
        {OT, "1", "RESOLVED", Status_Buttons{false, true, true}},
        {OT, "3", "PENDING", Status_Buttons{true, true, true}},
        {OT, "7", "PENDING", Status_Buttons{}},
        {OT, "1", "NEW", std::nullopt},
        {PENDING_MODULE, "2", "PENDING", Status_Buttons{true, true, true}},
        {PENDING_MODULE, "3", "PENDING", Status_Buttons{}},
        {LOCATION, "1", "INPROG", Status_Buttons{}},
        {LOCATION, "1", "PENDING", Status_Buttons{true, false, true}},
        {LOCATION, "1", "RESOLVED", std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Status_Buttons::of(each.type, each.role, each.status), each.expected)
            << int(each.type) << ' ' << each.role << ' ' << each.status;
}

TEST_F(Job_List, a_duration_shows_hours_and_minutes_with_either_separator) {
    // Minutes are the fraction times 60, so 0.25 gives 15. For 2.3333333 that is 19.999998, which
    // must be rounded, as cutting it would show 19. Zero minutes are not shown, and an empty text
    // counts as 0 hours.
    const std::pair<const char*, const char*> cases[] = {
        {"2.5", "2h 30'"}, {"3", "3h"}, {"2,5", "2h 30'"}, {"0.25", "0h 15'"}, {"2.3333333", "2h 20'"}, {"", "0h"}};
    for (const auto& [hours, shown] : cases)
        EXPECT_EQ(shown_duration(hours), shown) << hours;
}

} // namespace

namespace {

TEST_F(Job_List, the_advanced_search_matches_columns_exactly_and_dates_by_range) {
    DO_Pending first = job("1");
    first.Reportedby = "ABC12";
    first.Classstructureid = "1041";
    first.Reportdate = Date_Time(2026, 3, 1, 10);
    first.Status = "RESOLVED";
    first.Notificar = "1";
    DO_Pending second = job("2");
    // Begins with the reporter searched for below, so a match on part of the text would wrongly
    // find this job too.
    second.Reportedby = "abc123";
    second.Reportdate = Date_Time(2026, 3, 20);
    second.Woidorig = "W9";
    store({first, second});

    EXPECT_THAT(found({Job_Criteria::exactly("Reportedby", "Abc12")}), ElementsAre("1"));
    // The input's name differs from its column: this one leads to Classstructureid, the only field
    // here that holds 1041.
    EXPECT_THAT(found({Job_Criteria::exactly(Job_Criteria::column_of("inpt_Classificationid"), "1041")}),
                ElementsAre("1"));
    EXPECT_EQ(Job_Criteria::column_of("inpt_Reportdate_End"), "Reportdate");

    // Typed dates are day first, with an optional time; the ISO form is rejected.
    const auto from = Job_Criteria::typed_date("01/03/2026");
    ASSERT_EQ(from, Date_Time(2026, 3, 1));
    EXPECT_EQ(Job_Criteria::typed_date("10/03/2026 9:30:00"), Date_Time(2026, 3, 10, 9, 30));
    EXPECT_FALSE(Job_Criteria::typed_date("2026-03-01"));
    const auto to = Job_Criteria::typed_date("10/03/2026");
    // Job 1, reported on 1 March at 10:00, lies between midnight of 1 and 10 March; job 2, of 20
    // March, does not. A missing bound leaves that side open.
    EXPECT_THAT(found({Job_Criteria::between("Reportdate", from, to)}), ElementsAre("1"));
    EXPECT_THAT(found({Job_Criteria::between("Reportdate", to, std::nullopt)}), ElementsAre("2"));
    EXPECT_THAT(found({Job_Criteria::between("Reportdate", std::nullopt, to)}), ElementsAre("1"));
    // Reversed bounds are not swapped, so no date can satisfy both.
    EXPECT_THAT(found({Job_Criteria::between("Reportdate", to, from)}), IsEmpty());

    // Job 1 is RESOLVED and appears only when closed jobs are asked for.
    EXPECT_THAT(found({Job_Criteria::closed_too(false)}), ElementsAre("2"));
    EXPECT_THAT(found({Job_Criteria::closed_too(true)}), ElementsAre("2", "1"));
    EXPECT_THAT(found({Job_Criteria::notifying()}), ElementsAre("1"));
    EXPECT_THAT(found({Job_Criteria::work_orders(false, {"W9"})}), ElementsAre("2"));
    // As with groups, an empty list of work orders matches nothing.
    EXPECT_THAT(found({Job_Criteria::work_orders(true, {})}), IsEmpty());

    // Rejection does not cover all letters beyond ASCII: "ç" is refused, while the "ñ" of "Peñas"
    // is accepted below.
    for (const char* typed : {"#", "a.b", "ç", "x\\y", "[1]"})
        EXPECT_TRUE(Job_Criteria::has_rejected_characters(typed)) << typed;
    for (const char* typed : {"abc12", "Peñas", "1041"})
        EXPECT_FALSE(Job_Criteria::has_rejected_characters(typed)) << typed;
}

} // namespace
