/*
 * Checks which way Save_Routing sends a saved job: deferred, held in lists in Shared, or direct,
 * stored and queued for Maximo at once. A test sets what the editor shows with show_new,
 * show_write or show_stored, calls save, and then looks at the held lists, the stored writes and,
 * after drain, what the backend received. Files added before a first save wait in Shared under an
 * empty PK until the job takes them or is closed unsaved.
 */
#include "db/sqlite/sqlite_error.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/write_back_fixture.h"
#include "screens/pending_jobs/editor/save_routing.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"

namespace {

using testing::ElementsAre;
using testing::Field;

struct Routing : Write_Back_Fixture {
    Job_Save creation(const QString& pk, const QString& description) {
        return {.job = job(description), .materials = {}, .action = Job_Save::Action::creating, .PK = pk};
    }
    // An empty pk marks a file whose job has not been saved yet.
    static void hold_photo(const QString& pk, const QString& name) {
        DO_Attach_Document_Content content = photo(pk);
        content.Document = name;
        Shared::lst_Request_Attach_Jobs_Blocked.push_back({content, pk});
    }
    // An unclaimed file shows as its name followed by a bare @, such as first.jpg@.
    static QStringList held_photos() {
        QStringList names;
        for (const auto& held : Shared::lst_Request_Attach_Jobs_Blocked)
            names << held.attach_Document.Document + "@" + held.pk;
        return names;
    }
    static QStringList held_creations() {
        QStringList held;
        for (const auto& request : Shared::lst_Request_Pending_Jobs_Create)
            held << request.PK + ":" + request.job.Description;
        return held;
    }

    Save_Routing routing;
};

TEST_F(Routing, a_job_saved_from_a_row_waits_and_each_edit_replaces_only_its_own_record) {
    open_row("a1");
    routing.show_new();
    const auto outcome = routing.save(creation("A", "Oil leak"));
    EXPECT_EQ(outcome.route, Save_Routing::Route::deferred);
    EXPECT_TRUE(outcome.attachments_as_write);
    EXPECT_EQ(outcome.shown.PK, "A");
    EXPECT_EQ(routing.pk(), "A");
    // Maximo has given no number yet, so the held creation goes by -1.
    EXPECT_EQ(routing.ticket_id(), "-1");

    // Another job made afterwards, then the first edited again: neither is lost, neither doubled.
    routing.close();
    routing.show_new();
    routing.save(creation("B", "Broken ladder"));
    routing.close();
    routing.show_write("A", "");
    // The held creation with PK A is removed and the new one goes to the end, so the order becomes
    // B, A. Matching by PK is what keeps B.
    routing.save(creation("A", "Oil leak, gearbox"));

    EXPECT_THAT(held_creations(), ElementsAre("B:Broken ladder", "A:Oil leak, gearbox"));
    EXPECT_EQ(Shared::lst_Request_Pending_Jobs_Create.back().row_UID, "a1");
    // A deferred job is in the held list alone: nothing is stored and nothing is queued.
    EXPECT_EQ(stored_writes(), 0);
    EXPECT_EQ(queued_requests(), 0);
}

TEST_F(Routing, files_added_before_the_first_save_follow_the_job_and_no_other) {
    open_row("a1");
    hold_photo("", "first.jpg");
    hold_photo("other", "other.jpg");
    // The save gives its PK to the file held under an empty one. The file that already has a PK
    // stays with its own job.
    routing.save(creation("A", "Oil leak"));
    EXPECT_THAT(held_photos(), ElementsAre("first.jpg@A", "other.jpg@other"));
    // The owner inside the content has to change along with the PK of the list entry.
    EXPECT_EQ(Shared::lst_Request_Attach_Jobs_Blocked.front().attach_Document.Ownerid, "A");

    // Written at once, they are queued behind the creation, and Maximo has the job before its file.
    Shared::From_APP_To_Pending_Jobs = false;
    // The file is under A since the deferred save. This direct save moves it out of the held list
    // and into the stored writes.
    routing.save(creation("A", "Oil leak"));
    EXPECT_THAT(held_photos(), ElementsAre("other.jpg@other"));
    drain();
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("Oil leak"));
    ASSERT_THAT(backend.requests(ATTACH_CREATE), SizeIs(1));
    EXPECT_EQ(backend.requests(ATTACH_CREATE)[0].json()["docname"], "first.jpg");
    EXPECT_EQ(stored_writes(), 0);
}

TEST_F(Routing, a_job_saved_at_once_on_a_full_disk_keeps_its_files_all_or_none) {
    Shared::From_APP_To_Pending_Jobs = false;
    hold_photo("", "first.jpg");
    hold_photo("", "second.jpg");
    int room = 0;
    // The disk has a little more room at each try, so the save is given several points to fail at
    // before it fits. While nothing has been stored, both files must still be held under the empty
    // PK, or a second save could not find them.
    for (; room < 100; ++room) {
        try {
            // Both objects belong to the try block, so they are destroyed before the catch block
            // reads the tables.
            const Captured_Errors errors;
            const Full_Disk disk(room);
            routing.save(creation("A", "Oil leak"));
            break;
        } catch (const SQLite_Error&) {
            if (stored_writes() > 0)
                break; // stored, though not all of its queueing was
            ASSERT_THAT(held_photos(), ElementsAre("first.jpg@", "second.jpg@")) << "with room for " << room;
        }
    }
    // At least six tries failed with nothing stored, so the check in the catch block did run.
    EXPECT_GT(room, 5);
    // One write for the job and one for each of its two files, whichever way the loop ended.
    EXPECT_EQ(stored_writes(), 3) << "with room for " << room;
    EXPECT_THAT(held_photos(), IsEmpty());

    // Saving again, as a second tap does, replaces the job and sends no file twice.
    routing.save(creation("A", "Oil leak"));
    // A save cut short can leave writes stored but not queued, so Init runs before the queue is
    // drained.
    Writes::Init();
    drain();
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("Oil leak"));
    EXPECT_THAT(backend.requests(ATTACH_CREATE), SizeIs(2));
    EXPECT_EQ(stored_writes(), 0);
}

TEST_F(Routing, closing_a_job_never_saved_drops_its_files) {
    hold_photo("", "lost.jpg");
    hold_photo("other", "other.jpg");
    routing.show_new();
    // No save will come to claim the file under the empty PK, so closing drops it and leaves the
    // other job's file.
    routing.close();
    EXPECT_THAT(held_photos(), ElementsAre("other.jpg@other"));
    EXPECT_EQ(routing.pk(), "");
    EXPECT_EQ(routing.ticket_id(), "");

    Shared::From_APP_To_Pending_Jobs = false;
    routing.show_new();
    // A file left behind under the empty PK would be taken by this job and uploaded with it.
    routing.save(creation("next", "Next job"));
    drain();
    EXPECT_THAT(backend.requests(ATTACH_CREATE), IsEmpty());
}

TEST_F(Routing, a_corrected_refusal_is_sent_at_once_under_its_request_even_from_a_row) {
    backend.set_fault(PENDING_JOBS_CREATE, Fault::refuse("500", "BMXAA4129E - Not allowed"));
    Writes::Create_Pending_Request("A", job("Oil leak"), {});
    drain();
    // The refused write is kept as a conflict under its PK; its Request_ID is compared with the
    // correction's below.
    const auto refused = DAO_Write_Saved_Data::Get_Pending_Conflict_By_PK("A");
    ASSERT_TRUE(refused);
    backend.clear_faults();

    open_row("a1");
    routing.show_write("A", "");
    Job_Save correction = creation("A", "Oil leak, corrected");
    // This flag decides the route: without it, a creation saved from a row waits, as in the first
    // test.
    correction.conflict = true;
    const auto outcome = routing.save(correction);
    EXPECT_EQ(outcome.route, Save_Routing::Route::direct);
    EXPECT_THAT(Shared::lst_Request_Pending_Jobs_Create, IsEmpty());
    const auto queued = DAO_Write_Saved_Data::Get_Pending_Write_By_PK("A");
    ASSERT_TRUE(queued);
    // The correction goes out under the refused request's identifier, not as a new request.
    EXPECT_EQ(queued->Request_ID, refused->Request_ID);
    drain();
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("Oil leak, corrected"));
}

TEST_F(Routing, a_refusal_corrected_over_a_new_job_being_edited_leaves_that_jobs_files_alone) {
    backend.set_fault(PENDING_JOBS_CREATE, Fault::refuse("500", "BMXAA4129E - Not allowed"));
    Writes::Create_Pending_Request("A", job("Oil leak"), {});
    drain();
    backend.clear_faults();

    // The editor below holds a photo for a job it has not saved yet; another corrects the refusal, or gives it up.
    Shared::From_APP_To_Pending_Jobs = false;
    hold_photo("", "below.jpg");
    // A second routing plays the editor on top. What it shows already has a PK, so neither its
    // close nor its save may touch files under the empty PK, although closing a new unsaved job
    // does drop them.
    Save_Routing correcting;
    correcting.show_write("A", "");
    correcting.close();
    EXPECT_THAT(held_photos(), ElementsAre("below.jpg@"));
    correcting.show_write("A", "");
    Job_Save correction = creation("A", "Oil leak, corrected");
    correction.conflict = true;
    correcting.save(correction);
    correcting.close();
    EXPECT_THAT(held_photos(), ElementsAre("below.jpg@"));
    drain();
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("Oil leak, corrected"));
    EXPECT_THAT(backend.requests(ATTACH_CREATE), IsEmpty());

    // Its own job then takes it.
    routing.show_new();
    // The first save of the job below claims the file, which has stayed under the empty PK until
    // now.
    routing.save(creation("B", "Broken ladder"));
    EXPECT_THAT(held_photos(), IsEmpty());
    drain();
    ASSERT_THAT(backend.requests(ATTACH_CREATE), SizeIs(1));
    EXPECT_EQ(backend.requests(ATTACH_CREATE)[0].json()["docname"], "below.jpg");
}

TEST_F(Routing, a_change_from_a_row_keeps_its_status_memo_and_how_the_job_was_made) {
    const DO_Pending existing = existing_job();
    link(existing.Ticketuid, "a1", true);
    open_row("a1");
    routing.show_stored(existing.Ticketid);

    DO_Pending cancelled = existing;
    cancelled.Status = Job_Status::cancelled;
    cancelled.Memo = "Duplicada";
    const Job_Save change{
        .job = cancelled, .materials = {}, .action = Job_Save::Action::modifying, .status_changed = "y", .PK = "M"};
    EXPECT_EQ(routing.save(change).route, Save_Routing::Route::deferred);
    // The same change saved twice leaves one held request, not two.
    routing.save(change);

    ASSERT_THAT(Shared::lst_Request_Pending_Jobs_Modify, SizeIs(1));
    const auto& held = Shared::lst_Request_Pending_Jobs_Modify[0];
    EXPECT_EQ(held.changed_Status, "y");
    EXPECT_EQ(held.memo, "Duplicada");
    // The test sets nothing of this on the change itself; the link stored above was made with
    // true.
    EXPECT_TRUE(held.pending_Created_By_Checklist);
    EXPECT_EQ(routing.ticket_id(), existing.Ticketid);

    Shared::From_APP_To_Pending_Jobs = false;
    // With the flag off, the same change goes out at once. The request held earlier adds no second
    // one to what Maximo receives.
    EXPECT_EQ(routing.save(change).route, Save_Routing::Route::direct);
    drain();
    ASSERT_THAT(backend.requests(PENDING_JOBS_MODIFY), SizeIs(1));
    EXPECT_EQ(backend.requests(PENDING_JOBS_MODIFY)[0].json()["status"], "CANCEL");
}

TEST_F(Routing, only_the_creation_of_the_write_shown_gives_it_its_ticket) {
    routing.show_write("A", "");
    // The ticket belongs to B while A is shown, so it is turned down and the shown ticket stays
    // empty.
    EXPECT_FALSE(routing.take_ticket("B", "1001"));
    EXPECT_EQ(routing.ticket_id(), "");
    EXPECT_TRUE(routing.take_ticket("A", "1002"));
    EXPECT_EQ(routing.ticket_id(), "1002");
}

} // namespace
