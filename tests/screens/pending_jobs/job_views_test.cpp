/*
 * Checks how a pending job turns into what its screens show, and back again. A queued write
 * becomes a list entry through view_of_write or an editor form through form_of_write, and a stored
 * job becomes a form through form_of_job. The first two tests start from the same sample write,
 * and the second also takes the form back through apply_form and lines_to_save, to see that
 * reopening and saving changes nothing.
 */
#include "core/shared.h"
#include "core/time_zones.h"
#include "modules/pending_jobs/write_back_fixture.h"
#include "screens/pending_jobs/editor/job_views.h"

namespace {

struct Job_Views : testing::Test, Test_Session {
    Job_Views() : Test_Session({.modules = {install_sync, install_assets, install_pending_jobs}}) {}

    // Numbers and the date are held as text, with decimal commas in the duration and the quantity.
    // A call builds a new write, so a test may change its copy freely.
    static Pending_Write_Data queued() {
        Pending_Write_Data write;
        write.PK = "A";
        write.Ticketid = "1001";
        write.Status = "CANCEL";
        write.Status_Changed = "y";
        write.Memo = "Duplicada";
        write.Description = "Oil leak";
        write.Reportedpriority = "4";
        write.Duration = "2,3333333";
        write.Siteid = "SA";
        write.Location = "P01.WTG07.GEAR";
        write.Supervisor = "SUP-UNKNOWN";
        write.Classstructureid = "CL-UNKNOWN";
        write.Seguridad = "1";
        write.Obligatorio = "1";
        write.Reqmat = "1";
        write.Origrecordid = "0000004521";
        write.Target_Date = "03/02/2026 08:15:00"; // day first, UTC
        write.set_materials({{.itemnum = "M-100", .itemqty = "2,5", .cvariable = 0}});
        return write;
    }
};

TEST_F(Job_Views, a_queued_write_is_shown_with_its_date_as_a_value_and_its_place_once_saved) {
    Pending_Write_Data write = queued();
    const VDO_Pending placed = view_of_write(write, true);
    EXPECT_EQ(placed.job_id, "1001");
    EXPECT_EQ(placed.status, "CANCEL");
    EXPECT_EQ(placed.long_description, "Oil leak");
    EXPECT_EQ(placed.target_date, (Date_Time{2026, 2, 3, 8, 15, 0})); // the 3rd of February, in every language
    EXPECT_EQ(placed.siteID, "SA");
    EXPECT_EQ(placed.location, "P01.WTG07");
    EXPECT_EQ(placed.locations2, "P01.WTG07.GEAR");
    EXPECT_TRUE(placed.local_data);

    // A temporary ticket is not shown as a job number, and an empty status reads as NEW.
    write.Ticketid = "tmp_1";
    write.Status = "";
    write.Location = "P01.WTG07";
    write.Target_Date = "";
    const VDO_Pending unplaced = view_of_write(write, false);
    EXPECT_EQ(unplaced.job_id, "");
    EXPECT_EQ(unplaced.status, "NEW");
    EXPECT_EQ(unplaced.siteID, "");
    EXPECT_EQ(unplaced.target_date, std::nullopt);
    // Two levels are the place itself, so nothing is left for the finer field: P01.WTG07.GEAR gave
    // the whole code above, P01.WTG07 gives an empty text.
    EXPECT_EQ(view_of_write(write, true).locations2, "");
}

TEST_F(Job_Views, a_reopened_write_keeps_its_status_change_memo_flags_and_codes) {
    const auto form = form_of_write(queued(), "PENDING");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, "CANCEL");
    EXPECT_TRUE(form->status_changed);
    EXPECT_TRUE(form->changes_status());
    EXPECT_EQ(form->memo, "Duplicada");
    EXPECT_TRUE(form->safety);
    EXPECT_TRUE(form->mandatory);
    EXPECT_EQ(form->supervisor, "SUP-UNKNOWN");
    EXPECT_EQ(form->classification, "CL-UNKNOWN");
    // Option 0 means not chosen, so a stored priority moves up by one: 4 becomes option 5.
    EXPECT_EQ(form->priority, 5);
    EXPECT_EQ(form->original_ot, "4521");
    EXPECT_EQ(form->hours, "2"); // 2,3333333 is 2 h 20, not 2 h and nothing
    EXPECT_EQ(form->minutes, "20");
    // The write holds UTC and the form shows the converted time, so the expected text goes through
    // the same conversion.
    EXPECT_EQ(form->target_date,
              TimeZones::Get_TimeZone_Date(Date_Time{2026, 2, 3, 8, 15, 0}).to_string(Shared::Hour_Format()));
    ASSERT_THAT(form->materials, SizeIs(1));
    EXPECT_EQ(form->materials[0].itemqty, "2.5");

    // Saved again unchanged, it writes the same.
    const auto job = apply_form(*form, DO_Pending{}, true, "");
    // apply_form starts from an empty DO_Pending here, so the values checked below can only have
    // come from the form.
    ASSERT_TRUE(job);
    EXPECT_EQ(job->Status, "CANCEL");
    EXPECT_EQ(job->Memo, "Duplicada");
    EXPECT_EQ(job->Supervisor, "SUP-UNKNOWN");
    EXPECT_EQ(job->Targetstart, (Date_Time{2026, 2, 3, 8, 15, 0}));
    EXPECT_EQ(lines_to_save(*form)[0].itemqty, "2,5");

    Pending_Write_Data broken = queued();
    // A material list that cannot be read gives no form at all, rather than one with its materials
    // missing.
    broken.srmaterial = "not a list";
    EXPECT_FALSE(form_of_write(broken, "PENDING"));
}

TEST_F(Job_Views, stored_values_that_cannot_be_read_show_as_not_chosen) {
    // A priority option is the stored number plus one, and a materials option the stored number
    // minus one: 2 gives 3, and 3 gives 2. Empty, unknown or unreadable text gives option 0.
    // Durations are read with a comma or a point, so 1.5 is 1 h 30.
    const std::tuple<const char*, const char*, const char*, int, int, QString, QString> cases[] = {
        // priority, need of materials, duration: option, option, hours, minutes
        {"2", "3", "1.5", 3, 2, "1", "30"},
        {"", "", "", 0, 0, "0", "0"},
        {"9", "x", "dos", 0, 0, "0", "0"},
        {"0", "2", "0,999", 1, 1, "1", "0"}, // 59.94 minutes round to the next hour
    };
    for (const auto& [priority, reqmat, duration, priority_option, reqmat_option, hours, minutes] : cases) {
        DO_Pending job;
        job.Reportedpriority = priority;
        job.Reqmat = reqmat;
        job.Duration = duration;
        job.Targetstart = Date_Time::missing();
        const Job_Form form = form_of_job(job, "PENDING");
        EXPECT_EQ(form.priority, priority_option) << priority;
        EXPECT_EQ(form.materials_need, reqmat_option) << reqmat;
        EXPECT_EQ(form.hours, hours) << duration;
        EXPECT_EQ(form.minutes, minutes) << duration;
        EXPECT_EQ(form.target_date, "");
        // With no supervisor stored there is no value, whereas the unknown code in the write above
        // is kept.
        EXPECT_EQ(form.supervisor, std::nullopt);
    }
}

} // namespace
