/*
 * Follows a save from the filled form to the requests that reach the test backend. job_to_save
 * turns a form and its Panel_Keys into a Job_Save, or into nothing when something is lacking;
 * Save_Routing stores that as a write, and drain sends what is waiting. The keys are the state
 * shared between saves: job_to_save puts a key in them when they have none and reuses it
 * afterwards, which is why the tests pass the same object again.
 */
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/write_back_fixture.h"
#include "screens/pending_jobs/editor/form_save.h"

namespace {

struct Form_Save : Write_Back_Fixture {
    /// The form as the panel fills it from a job.
    static Job_Form form_of(const DO_Pending& job, const QString& status_before) {
        Job_Form form;
        form.priority = 2;
        form.location = "WTG-07";
        form.description = job.Description;
        form.hours = "1";
        form.minutes = "0";
        // 1 is the choice that needs no materials, which fits a form that has no lines.
        form.materials_need = 1;
        form.status_before = status_before;
        // A job with an empty Status takes status_before, so both sides are equal and the form
        // starts without a status change.
        form.status = job.Status.isEmpty() ? status_before : job.Status;
        return form;
    }

    Save_Routing routing;
};

// The key "A" links the two saves. Once the creation is sent, take_ticket hands over the ticket
// made for "A" and confirmed puts it in the keys, so the same form now yields a modification. One
// create and one modify request in total show that the job was not raised twice.
TEST_F(Form_Save, a_queued_creation_confirmed_while_open_is_then_saved_as_a_change_of_its_ticket) {
    const Job_Save first{.job = job("Oil leak"), .materials = {}, .PK = "A"};
    routing.show_new();
    routing.save(first);
    Panel_Keys keys{.is_write = true, .pk = "A"};

    drain(); // Maximo creates it while the editor still shows the write
    const auto written = DAO_Pending::Get_All_Pending();
    ASSERT_THAT(written, SizeIs(1));
    // An assertion that stops the test, because the keys below are confirmed with the ticket taken
    // here.
    ASSERT_TRUE(routing.take_ticket("A", written[0].Ticketid));
    keys.confirmed(routing.ticket_id());

    Job_Form form = form_of(first.job, Job_Status::pending);
    form.description = "Oil leak, gearbox";
    const auto change = job_to_save(form, keys, "");
    ASSERT_TRUE(change);
    EXPECT_EQ(change->action, Job_Save::Action::modifying);
    EXPECT_EQ(change->PK, "A");
    routing.save(*change);
    drain();
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("Oil leak, gearbox"));
    EXPECT_THAT(backend.requests(PENDING_JOBS_CREATE), SizeIs(1));
    EXPECT_THAT(backend.requests(PENDING_JOBS_MODIFY), SizeIs(1));
}

TEST_F(Form_Save, a_form_saved_again_after_a_refused_attempt_keeps_its_key_so_that_one_write_replaces_the_other) {
    const DO_Pending existing = existing_job();
    Panel_Keys keys{.existing = true, .ticket_id = existing.Ticketid};
    const Job_Form form = form_of(existing, Job_Status::pending);
    // The keys start without a pk; this call fills it in, and the second call finds it there.
    const auto first = job_to_save(form, keys, "");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->PK.isEmpty());
    // Whatever the first attempt stored is under that key, which the second attempt replaces.
    routing.save(*first);
    const auto second = job_to_save(form, keys, "");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->PK, first->PK);
    routing.save(*second);
    // Two saves under one key leave one stored write. With a new key for the second attempt there
    // would be two.
    EXPECT_EQ(stored_writes(), 1);

    // Shown again, the form is another: its next save is another write.
    keys = {.existing = true, .ticket_id = existing.Ticketid};
    // The assignment above dropped the pk, so job_to_save has to make another.
    EXPECT_NE(job_to_save(form, keys, "")->PK, first->PK);
}

TEST_F(Form_Save, a_status_change_made_before_reaches_maximo_with_its_memo_and_flags) {
    const DO_Pending existing = existing_job();
    // As reopened from its queued write: cancelled, with its memo, and a safety job.
    Job_Form form = form_of(existing, Job_Status::pending);
    form.status = Job_Status::cancelled;
    form.status_changed = true;
    form.memo = "Duplicada";
    form.safety = true;
    form.mandatory = true;
    // The keys of a reopened write: the job exists under its ticket, and "M" is the key its queued
    // write already has, so the save must keep it.
    Panel_Keys keys{.existing = true, .ticket_id = existing.Ticketid, .is_write = true, .pk = "M"};

    const auto change = job_to_save(form, keys, "");
    ASSERT_TRUE(change);
    // The flags are booleans in the form and text in what is saved: "y" for the status change, "1"
    // for safety and mandatory.
    EXPECT_EQ(change->status_changed, "y");
    EXPECT_EQ(change->job.Memo, "Duplicada");
    EXPECT_EQ(change->job.Seguridad, "1");
    EXPECT_EQ(change->job.Obligatorio, "1");
    EXPECT_EQ(change->PK, "M");
    EXPECT_FALSE(stays_open_after(*change));

    routing.save(*change);
    drain();
    ASSERT_THAT(backend.requests(PENDING_JOBS_MODIFY), SizeIs(1));
    const auto body = backend.requests(PENDING_JOBS_MODIFY)[0].json();
    EXPECT_EQ(body["status"], "CANCEL");
    EXPECT_EQ(body["np_statusmemo"], "Duplicada");
}

TEST_F(Form_Save, nothing_is_saved_without_what_the_job_needs_and_a_form_keeps_the_key_of_its_first_save) {
    Job_Form form = form_of(job("Oil leak"), "");
    // No job with the ticket "404" was stored, so there is nothing to apply the change to.
    Panel_Keys gone{.existing = true, .ticket_id = "404", .pk = ""};
    EXPECT_FALSE(job_to_save(form, gone, ""));

    // No checklist is open, no report has its work order, and no write is stored for it.
    Panel_Keys fresh;
    EXPECT_FALSE(job_to_save(form, fresh, ""));
    // The key is set even though the save came to nothing, so a later attempt from the same form
    // goes under the same one.
    const QString first = fresh.pk;
    EXPECT_FALSE(first.isEmpty());
    EXPECT_FALSE(job_to_save(form, fresh, ""));
    EXPECT_EQ(fresh.pk, first);
    EXPECT_EQ(fresh.pk, fresh.pk.toLower());

    const DO_Pending existing = existing_job();
    Panel_Keys keys{.existing = true, .ticket_id = existing.Ticketid};
    // The job exists this time, but "x" cannot be read as a duration.
    form.hours = "x";
    EXPECT_FALSE(job_to_save(form, keys, ""));
}

TEST_F(Form_Save, a_change_clears_only_its_own_job_from_those_shown_as_to_be_cancelled) {
    open_row("a1");
    VDO_Pending mine, other, unsent;
    mine.ticketuid = "T1";
    other.ticketuid = "T2";
    // The list is shared state, so the test sets it whole instead of adding to it. The third entry
    // has no ticketuid.
    Shared::lst_Temporal_Delete_Cancel_To_Show = {mine, other, unsent};
    DO_Pending job;
    job.Ticketuid = "T1";
    forget_cancellation_shown(job);
    ASSERT_THAT(Shared::lst_Temporal_Delete_Cancel_To_Show, SizeIs(2));
    EXPECT_EQ(Shared::lst_Temporal_Delete_Cancel_To_Show[0].ticketuid, "T2");
    // An empty Ticketuid must match nothing; compared as it is, it would take out the entry that
    // has none either.
    job.Ticketuid = "";
    forget_cancellation_shown(job);
    EXPECT_THAT(Shared::lst_Temporal_Delete_Cancel_To_Show, SizeIs(2));
}

} // namespace
