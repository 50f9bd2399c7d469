/*
 * Checks how the text typed in the job editor becomes a job that can be written. first_failure
 * looks for what stops a save, apply_form merges the form into a stored or blank job,
 * lines_to_save prepares the material lines, and place_of_new_job finds the site and location of a
 * job that has none yet. That last step reads shared state, namely the open checklist header, the
 * current pending mode and the scene tracker, so the tests set these themselves and clear the
 * header at the end.
 */
#include "core/shared.h"
#include "core/time_zones.h"
#include "modules/assets/rows/structure.h"
#include "modules/checklists/module.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/pending_jobs/operation_reports.h"
#include "modules/pending_jobs/write_back_fixture.h"
#include "screens/pending_jobs/editor/job_form.h"
#include "support/db/test_database.h"
#include "ui/scenes/navigation.h"

namespace {

/// A signed-in technician, with checklists on the device.
struct Editor_Form : testing::Test, Test_Session {
    Editor_Form()
        : Test_Session({.modules = {install_sync, install_assets, install_checklists, install_pending_jobs}}) {}
};

// A fixed moment passed to first_failure, so the cases one day before and after it do not depend
// on when the tests run.
const Date_Time now{2026, 6, 15, 12, 0, 0};

/// A new job that passes every check.
Job_Form filled() {
    // Each case below spoils one part of this form. What is left unset counts as well: by default
    // materials are needed and the job is a wind one, so emptying the materials fails and the
    // unavailability is not asked for.
    Job_Form form;
    form.priority = 2;
    form.location = "Sierra Alta WTG-07";
    form.description = "Oil leak";
    form.hours = "2";
    form.minutes = "30";
    form.status_before = "";
    form.materials = {{.itemnum = "M-100", .itemqty = "2.5", .cvariable = 0}};
    return form;
}

// Dates go through the format of the session, as a user would type them, so that the form can read
// them back.
QString typed(Date_Time date) {
    return date.to_string(Shared::Hour_Format());
}

TEST_F(Editor_Form, each_stops_at_the_first_failure_with_its_word_and_marks) {
    // Each case changes a valid form and gives the expected text key with the controls to mark, or
    // nothing when the form passes. Order counts: with location and description both empty, only
    // the location is reported. A past target date fails for a new or PENDING job, but passes for
    // INPROG or when there is no earlier status. Zero duration passes with priorities 1 and 5. A
    // material line is marked by its item number, as in "cell M-100".
    const std::vector<std::pair<std::function<void(Job_Form&)>, std::optional<Form_Failure>>> cases = {
        {[](Job_Form&) {}, std::nullopt},
        {[](Job_Form& f) { f.materials.clear(); }, Form_Failure{"txt_Need_Materials", {"dd_Reqmat"}}},
        {[](Job_Form& f) { f.materials.clear(), f.materials_need = 1; }, std::nullopt},
        {[](Job_Form& f) { f.location.clear(), f.description.clear(); },
         Form_Failure{"txt_Missing_Location", {"IF_Location"}}},
        {[](Job_Form& f) { f.description = "  "; }, Form_Failure{"txt_Missing_Description", {"IF_Description"}}},
        {[](Job_Form& f) { f.hours = "00", f.minutes = ""; },
         Form_Failure{"txt_Missing_Duration", {"IF_Duration_H", "IF_Duration_Min"}}},
        {[](Job_Form& f) { f.hours = "0", f.minutes = "0", f.priority = 1; }, std::nullopt}, // follow-up
        {[](Job_Form& f) { f.hours = "0", f.minutes = "0", f.priority = 5; }, std::nullopt}, // decision pending
        {[](Job_Form& f) { f.hours = "dos"; },
         Form_Failure{"txt_Missing_Duration", {"IF_Duration_H", "IF_Duration_Min"}}},
        {[](Job_Form& f) { f.priority = 0; }, Form_Failure{"txt_Missing_Priority", {"dd_Reportedpriority"}}},
        {[](Job_Form& f) { f.target_date = typed((now - std::chrono::hours(24))); },
         Form_Failure{"txt_Wrong_TargetDate", {"IF_Target_Date"}}},
        {[](Job_Form& f) { f.target_date = "mañana"; }, Form_Failure{"txt_Wrong_TargetDate", {"IF_Target_Date"}}},
        {[](Job_Form& f) { f.target_date = typed((now + std::chrono::hours(24))); }, std::nullopt},
        {[](Job_Form& f) { f.target_date = typed((now - std::chrono::hours(24))), f.status_before = "INPROG"; },
         std::nullopt},
        {[](Job_Form& f) { f.target_date = typed((now - std::chrono::hours(24))), f.status_before.reset(); },
         std::nullopt},
        {[](Job_Form& f) { f.target_date = typed((now - std::chrono::hours(24))), f.status_before = "PENDING"; },
         Form_Failure{"txt_Wrong_TargetDate", {"IF_Target_Date"}}},
        {[](Job_Form& f) { f.is_wind = false; }, Form_Failure{"txt_Missing_Requireind", {"dd_Unavailability"}}},
        {[](Job_Form& f) { f.is_wind = false, f.unavailability = 2; }, std::nullopt},
        {[](Job_Form& f) { f.materials[0].itemqty = ""; }, Form_Failure{"txt_Missing_Qty_Material", {"cell M-100"}}},
        {[](Job_Form& f) { f.materials[0].itemqty = "0,00"; },
         Form_Failure{"txt_Missing_Qty_Material", {"cell M-100"}}},
        {[](Job_Form& f) { f.materials[0].itemqty = "tres"; },
         Form_Failure{"txt_Missing_Qty_Material", {"cell M-100"}}},
        {[](Job_Form& f) { f.materials[0].itemqty = "-1"; }, Form_Failure{"txt_Missing_Qty_Material", {"cell M-100"}}},
        // The first line at fault is named, not the first line.
        {[](Job_Form& f) { f.materials.push_back({.itemnum = "M-200", .itemqty = "0", .cvariable = 0}); },
         Form_Failure{"txt_Missing_Qty_Material", {"cell M-200"}}},
    };
    int index = 0;
    for (const auto& [change, expected] : cases) {
        // A new form each time, so that one case's change does not reach the next.
        Job_Form form = filled();
        change(form);
        EXPECT_EQ(first_failure(form, now), expected) << "case " << index++;
    }
}

TEST_F(Editor_Form, quantities_and_durations_read_either_separator) {
    // Quantities are written with a comma and cut, not rounded, to two decimals: "2.339" gives
    // "2,33". What is cut to zero counts as no quantity, so "0.001" gives nothing, just like
    // "1e400", which is beyond the range of a double.
    const std::pair<const char*, std::optional<QString>> quantities[] = {
        {"2.5", "2,5"},     {"2,5", "2,5"},          {"2.339", "2,33"},
        {" 3 ", "3"},       {"0.001", std::nullopt}, {"0", std::nullopt},
        {"", std::nullopt}, {"1e400", std::nullopt}, {"nan", std::nullopt},
    };
    for (const auto& [text, expected] : quantities)
        EXPECT_EQ(quantity_for_write(text), expected) << text;

    EXPECT_EQ(duration_hours("2,5"), 2.5f);
    EXPECT_EQ(duration_hours("2.5"), 2.5f);
    // Empty text is zero hours and not an error, unlike "dos". This is why a form with hours "00"
    // and no minutes is refused for having no duration at all.
    EXPECT_EQ(duration_hours(""), 0.0f);
    EXPECT_EQ(duration_hours("dos"), std::nullopt);
}

TEST_F(Editor_Form, cancelling_is_known_by_its_code_and_long_jobs_only_where_hours_are_typed) {
    Job_Form form = filled();
    form.status_before = "PENDING";
    form.status = Job_Status::cancelled;
    // The cancelled code alone is not enough; status_changed must be set too.
    EXPECT_FALSE(form.cancels());
    form.status_changed = true;
    EXPECT_TRUE(form.cancels());
    EXPECT_TRUE(form.changes_status());
    form.status = "PENDING";
    // The flag is still set, but the status is back to the PENDING it had before, so nothing
    // changes.
    EXPECT_FALSE(form.changes_status());

    // Together with the 30 minutes of the base form this makes ten and a half hours, which counts
    // as long only while the hours can be edited.
    form.hours = "10";
    EXPECT_TRUE(form.long_duration());
    form.hours_editable = false;
    EXPECT_FALSE(form.long_duration());
}

TEST_F(Editor_Form, a_change_keeps_the_stored_codes_and_writes_the_status_only_when_it_changed) {
    DO_Pending stored;
    stored.Ticketid = "1001";
    stored.Classstructureid = "CL-UNKNOWN"; // not in the master, still the job's
    stored.Supervisor = "SUP-9";
    stored.Status = "PENDING";
    stored.Siteid = "SA";

    Job_Form form = filled();
    form.classification = stored.Classstructureid;
    form.supervisor = stored.Supervisor;
    form.job_plan = "";
    form.original_ot = "4521";
    form.status_before = "PENDING";
    form.status = "PENDING";
    form.target_date = "";
    // The third argument marks a change to an existing job, the fourth is the memo.
    const auto same = apply_form(form, stored, true, "");
    ASSERT_TRUE(same);
    EXPECT_EQ(same->Classstructureid, "CL-UNKNOWN");
    EXPECT_EQ(same->Supervisor, "SUP-9");
    EXPECT_EQ(same->Status, "PENDING");
    // The form holds a position, the job a code: position 2 is stored as "1".
    EXPECT_EQ(same->Reportedpriority, "1");
    // Work order codes are padded with zeros to ten digits, so "4521" gets six in front.
    EXPECT_EQ(same->Origrecordid, "0000004521");
    // 2 hours and 30 minutes make 2.5, written with a point, whereas material quantities are
    // written with a comma.
    EXPECT_EQ(same->Duration, "2.5");
    EXPECT_EQ(same->Reqmat, "1");
    // An emptied date is stored as the missing date.
    EXPECT_EQ(same->Targetstart, Date_Time::missing());
    // The site is not set in the form, so it must come through from the stored job.
    EXPECT_EQ(same->Siteid, "SA");

    form.status = Job_Status::cancelled;
    form.status_changed = true;
    // A supervisor without a value and an empty classification both overwrite the stored codes
    // with empty text; the old ones must not survive.
    form.supervisor.reset();
    form.classification.clear();
    const auto cancelled = apply_form(form, stored, true, "Duplicada");
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->Status, "CANCEL");
    EXPECT_EQ(cancelled->Memo, "Duplicada");
    EXPECT_EQ(cancelled->Supervisor, "");
    EXPECT_EQ(cancelled->Classstructureid, "");

    form.hours = "x";
    EXPECT_FALSE(apply_form(form, stored, true, ""));
}

TEST_F(Editor_Form, a_new_job_takes_its_date_from_the_users_zone_and_only_the_lines_it_needs) {
    Job_Form form = filled();
    const Date_Time start{2026, 7, 1, 9, 30, 0};
    form.target_date = typed(start);
    form.materials.push_back({.itemnum = "M-200", .itemqty = "1.239", .cvariable = 0});
    const auto job = apply_form(form, DO_Pending{}, false, "ignored");
    ASSERT_TRUE(job);
    // The date is typed in the user's zone and stored in UTC.
    EXPECT_EQ(job->Targetstart, TimeZones::Get_UTC_Date(start));
    // The memo passed in is dropped, since this new job has no status change to explain.
    EXPECT_EQ(job->Memo, "");
    EXPECT_EQ(job->Status, "");

    const auto lines = lines_to_save(form);
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_EQ(lines[0].itemnum, "M-100"); // in the order added
    EXPECT_EQ(lines[0].itemqty, "2,5");
    EXPECT_EQ(lines[1].itemqty, "1,23");
    EXPECT_EQ(lines[1].orgid, "WIND");

    // The lines stay in the form but none is saved, and Reqmat becomes "2" instead of "1".
    form.materials_need = 1;
    EXPECT_THAT(lines_to_save(form), IsEmpty());
    EXPECT_EQ(apply_form(form, DO_Pending{}, false, "")->Reqmat, "2");
}

TEST_F(Editor_Form, a_job_saved_before_stays_where_it_was_whatever_checklist_is_open) {
    DO_Pending saved;
    saved.Description = "Oil leak";
    saved.Siteid = "SA";
    saved.Location = "P01.WTG07";
    // Leaves a stored request under the key "A". place_of_new_job must take the place from it, not
    // from the header of the open checklist set below.
    Maximo_Write_Requests_Manager::Create_Pending_Request("A", saved, {});
    auto header = std::make_shared<DO_CLD_Answer_Header>();
    header->Siteid = "ELSEWHERE";
    Shared::CLD_Answer_Header = header;

    const auto place = place_of_new_job("A", "0000004521");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->siteid, "SA");
    EXPECT_EQ(place->location, "P01.WTG07");

    // A job never saved, for a work order that no checklist or report on the device has: nowhere to place it.
    EXPECT_FALSE(place_of_new_job("B", "0000009999"));
    Shared::CLD_Answer_Header = nullptr;
    EXPECT_FALSE(place_of_new_job("B", "0000009999"));
}

/// The one report of the work order 4521, on a turbine whose code has a part beyond its location.
struct One_Report : Operation_Reports {
    std::optional<Report> report_of_work_order(const QString& code) const override {
        // The lookup is by the padded code, so a bare "4521" would find no report.
        if (code != "0000004521")
            return std::nullopt;
        return Report{.workorder_code = code, .machine_uid = "M1"};
    }
};

struct Operation_Job_Place : testing::Test, Test_Session {
    Operation_Job_Place()
        : Test_Session({.modules = {install_sync, install_assets, install_checklists, install_pending_jobs,
                                    [](Modules& modules) {
                                        // Registered through the same list as the modules, so the
                                        // report source is there when place_of_new_job looks up
                                        // the work order.
                                        Operation_Reports::add(modules, std::make_shared<One_Report>());
                                    }}}) {
        DO_KEL_machine turbine;
        turbine.Machine_id = 90001;
        turbine.Machine_uid = "M1";
        // The first part is the site and the next two are the location, so this code gives "S1"
        // and "A2.T03"; the fourth part is left out. The uid above is what ties the turbine to the
        // report.
        turbine.Machine_Code = "S1.A2.T03.X9";
        database(App_Config::DB_KEL).InsertOrReplace(turbine);
    }
};

TEST_F(Operation_Job_Place, a_job_raised_on_an_operation_goes_on_its_turbine_whatever_checklist_was_left_open) {
    // She left a checklist of another work order through its pop-up, and raised the job on a step.
    auto header = std::make_shared<DO_CLD_Answer_Header>();
    header->Siteid = "ELSEWHERE";
    header->Workorder_code = "0000007777";
    header->Location = "P09.WTG99";
    // The same result is expected with and without a header, which shows that the header of work
    // order 7777 plays no part.
    for (const bool checklist_left_open : {false, true}) {
        Shared::CLD_Answer_Header = checklist_left_open ? header : nullptr;
        Shared::Current_Pending_Enum = Shared::Current_Pending::NEW_PJ_OC;
        // The checklist scene is still in the trail, but the operation's steps come last, so
        // raised_in_checklist must not answer true just because the checklist was visited.
        Navigation::Scene_Tracker = {App_Config::BV_Home, App_Config::CLD_Campos, App_Config::OC_Pasos};
        const auto place = place_of_new_job("A", "0000004521");
        ASSERT_TRUE(place) << checklist_left_open;
        EXPECT_EQ(place->siteid, "S1");
        EXPECT_EQ(place->location, "A2.T03");
        EXPECT_FALSE(raised_in_checklist());
    }

    // In the checklist itself, the checklist's header places it.
    Shared::Current_Pending_Enum = Shared::Current_Pending::NEW_PJ_CLD;
    Navigation::Scene_Tracker = {App_Config::BV_Home, App_Config::CLD_Campos};
    EXPECT_TRUE(raised_in_checklist());
    // One_Report does know this work order, but a job raised in a checklist does not fall back to
    // the turbine of a report.
    EXPECT_FALSE(place_of_new_job("B", "0000004521")); // no header of that work order is stored
    // The header is shared beyond this fixture, so it is cleared for the tests that follow.
    Shared::CLD_Answer_Header = nullptr;
}

} // namespace
