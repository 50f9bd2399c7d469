/*
 * Checks what the user sees and what stays stored after Maximo refuses a change of a job or an
 * attachment. The fixture's helpers provoke a refusal and return with its notice on screen; the
 * tests then postpone, correct or discard it, from the notice or from the list of conflicts. A
 * refused write stays in its write table until it is discarded or taken, so the tests compare
 * three things: the stored rows, the labels and rows on screen, and the requests in the backend's
 * journal. The last test leaves the backend out and checks the timing of the messages.
 */
#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"
#include "net/endpoints.h"
#include "support/journey/field_journey.h"

namespace {

using App_Config::Pending_Conflict_List;
using testing::IsEmpty;
using testing::SizeIs;
using Writes = Maximo_Write_Requests_Manager;

struct Conflicts : Field_Journey {
    Conflicts() { reach_home(); }

    static DO_Pending brushes() { return DAO_Pending::Get_Pending_By_Ticketid("1006").value(); }

    // Queues a change of job 1006 that the backend refuses, and returns when the refusal is stored
    // and its notice can be used. The fault has to be set before the write is queued, as the
    // device is online and the write may go out at once.
    void refuse_a_change_of_the_brushes() {
        backend.set_fault(Server_Config::PENDING_JOBS_MODIFY,
                          Fault::refuse("500", "BMXAA4129E - El estado no es válido"));
        DO_Pending job = brushes();
        job.Description = "Escobillas cambiadas";
        std::vector<Material_Write> materials;
        // The change goes out with the material lines that the device already holds for the job,
        // so the description is the one thing that differs from what is stored.
        for (const DO_Pending_Materials& line : DAO_Pending_Materials::Get_Local_Pending_Materials(job.Ticketid))
            materials.push_back(Material_Write::from(line));
        // The last argument tells whether the change is one of status; "n" makes it a plain change
        // of the job's data.
        Writes::Modify_Pending_Request(new_write_key(), job, materials, "n");
        // Two waits, because the stored conflict and the notice on screen are separate results,
        // and the tests use both straight away.
        wait_until([] { return DAO_Write_Saved_Data::Get_Pending_Conflicts().size() == 1; }, "the refusal");
        wait_for("btn_Resolve_Later");
    }

    void refuse_a_photo_of_the_brushes() {
        backend.set_fault(Server_Config::ATTACH_CREATE, Fault::refuse("500", "BMXAA7901E - Demasiado grande"));
        DO_Attach_Document_Content photo;
        photo.Ownertable = "SR";
        // Attachments hang from the job's Ticketuid, while the job itself is looked up by its
        // Ticketid.
        photo.Ownerid = brushes().Ticketuid;
        photo.Document = "escobillas.jpg";
        photo.Documentdata = QByteArray("a photo").toBase64();
        Writes::Create_Attach_Request(photo);
        wait_until([] { return DAO_Write_Saved_Data::Get_Attach_Conflicts("SR").size() == 1; }, "the refusal");
        wait_for("btn_Resolve_Later");
    }

    // The tab travels through shared state, so it is set before the scene opens. Opening the scene
    // again is also how a test gets the labels in a newly chosen language.
    void open_conflicts(Shared::Conflict_Page tab) {
        Shared::conflict_Page = tab;
        open(Pending_Conflict_List);
        wait_for_scene(Pending_Conflict_List);
        draw();
    }

    // Counts refused writes as well as waiting ones, in both tables. A refusal left for later
    // therefore still counts as 1, and 0 means that it was discarded or taken.
    static int stored_writes() {
        return write_db().Table<Pending_Write_Data>().Count() + write_db().Table<Attach_Write_Data>().Count();
    }
};

TEST_F(Conflicts, a_refused_change_is_told_over_the_scene_and_again_in_the_next_until_it_is_left_for_later) {
    refuse_a_change_of_the_brushes();
    EXPECT_EQ(read("txt_Subject"), word("txt_Write_Mode_Modify") + "  " + word("txt_Write_Of_Job") + " 1006");
    EXPECT_EQ(read("txt_Reason"), "BMXAA4129E - El estado no es válido");
    EXPECT_TRUE(shows("btn_Resolve_Now")); // in the job editor
    picture("job-refused-notice");
    open_conflicts(Shared::Conflict_Page::Pending);
    // The notice belongs to no single scene: the refusal came up over the home screen and is shown
    // again over the list until it is answered.
    EXPECT_EQ(pop_up_count(), 1);
    EXPECT_EQ(read("txt_Subject"), word("txt_Write_Mode_Modify") + "  " + word("txt_Write_Of_Job") + " 1006");
    tap("btn_Resolve_Later");
    EXPECT_EQ(pop_up_count(), 0);
    open(App_Config::BV_Home);
    EXPECT_EQ(pop_up_count(), 0);
    // Leaving it for later silences the notice but keeps the write, which can still be corrected
    // from the list.
    EXPECT_EQ(stored_writes(), 1);
}

TEST_F(Conflicts, an_attachment_refused_is_corrected_from_its_notice) {
    refuse_a_photo_of_the_brushes();
    EXPECT_TRUE(shows("btn_Resolve_Now"));
    tap("btn_Resolve_Now");
    wait_for("IF_docname");
    EXPECT_EQ(read("IF_docname"), "escobillas.jpg");
    // The refused attempt is already in the journal. Clearing it here makes the count below that
    // of the resend alone.
    backend.clear_journal();
    tap("btn_Save");
    wait_until([] { return DAO_Write_Saved_Data::Get_Attach_Write_Requests("SR").empty(); }, "the photo");
    EXPECT_THAT(backend.requests(Server_Config::ATTACH_CREATE), SizeIs(1));
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Conflicts, a_refused_change_is_counted_listed_with_maximos_reason_and_discarded) {
    refuse_a_change_of_the_brushes();
    tap("btn_Resolve_Later");
    open_conflicts(Shared::Conflict_Page::Pending);
    EXPECT_EQ(read("btn_Pending_Conflicts"), word("txt_Job_Conflicts") + " (1)");
    EXPECT_EQ(page().read("txt_conflict"), "BMXAA4129E - El estado no es válido");
    EXPECT_EQ(page().read("txt_ticketid"), "1006");
    EXPECT_EQ(page().read("txt_mode"), word("txt_Conflict_Mode_Modify"));
    picture("job-refused");
    LocalizationManager::SetLang(App_Config::Language_en_US);
    open_conflicts(Shared::Conflict_Page::Pending);
    // A literal text instead of word(), so that the check fails if the language did not really
    // change.
    EXPECT_EQ(read("btn_Pending_Conflicts"), "Jobs (1)");
    picture("job-refused-english");
    LocalizationManager::SetLang(App_Config::Language_es_ES);
    open_conflicts(Shared::Conflict_Page::Pending);

    // The deletion is asked for twice: cancelling must leave the row stored, and accepting must
    // remove it.
    tap("btn_trash");
    EXPECT_EQ(read("message"), word("txt_Delete_Advice"));
    tap("cancel_Button");
    EXPECT_EQ(stored_writes(), 1);
    tap("btn_trash");
    tap("accept_Button");
    draw();
    EXPECT_EQ(stored_writes(), 0);
    // With no conflicts left the label goes back to the bare word, without a "(0)".
    EXPECT_EQ(read("btn_Pending_Conflicts"), word("txt_Job_Conflicts"));
    EXPECT_FALSE(page().shows("txt_conflict"));
    picture("none-left");
}

TEST_F(Conflicts, the_conflicts_below_a_notice_follow_what_is_done_from_it) {
    open_conflicts(Shared::Conflict_Page::Attach);
    refuse_a_photo_of_the_brushes();
    draw();
    // page() reads the list that lies below the notice, whereas the plain taps that follow press
    // the buttons of the notice on top.
    EXPECT_EQ(page().read("btn_Attach_Conflicts"), word("txt_Attachment_Conflicts") + " (1)");
    tap("btn_Delete_Conflict");
    tap("accept_Button");
    draw();
    EXPECT_EQ(stored_writes(), 0);
    EXPECT_EQ(page().read("btn_Attach_Conflicts"), word("txt_Attachment_Conflicts"));
    EXPECT_FALSE(page().shows("txt_doc_name"));

    // Sent again from the notice, it leaves the list at once, though Maximo has not answered yet.
    refuse_a_photo_of_the_brushes();
    draw();
    EXPECT_TRUE(page().shows("txt_doc_name"));
    backend.clear_faults();
    // The held request gets no answer until release(), which gives the test time to see that the
    // list drops the row on the resend itself and not on Maximo's reply.
    backend.set_fault(Server_Config::ATTACH_CREATE, Fault::hold());
    tap("btn_Resolve_Now");
    wait_for("IF_docname");
    tap("btn_Save");
    draw();
    EXPECT_EQ(page().read("btn_Attach_Conflicts"), word("txt_Attachment_Conflicts"));
    EXPECT_FALSE(page().shows("txt_doc_name"));
    picture("followed-from-notice");
    backend.release();
    wait_until([] { return stored_writes() == 0; }, "the photo");
    // The journal was never cleared here: the photo that was discarded, the second refused photo
    // and its resend make 3.
    EXPECT_THAT(backend.requests(Server_Config::ATTACH_CREATE), SizeIs(3));
}

TEST_F(Conflicts, a_job_corrected_from_its_notice_over_the_conflicts_leaves_their_list_at_once) {
    open_conflicts(Shared::Conflict_Page::Pending);
    refuse_a_change_of_the_brushes();
    draw();
    EXPECT_EQ(page().read("btn_Pending_Conflicts"), word("txt_Job_Conflicts") + " (1)");
    backend.clear_faults();
    device.set_online(false); // the correction stays queued, and Maximo says nothing of it
    tap("btn_Resolve_Now");
    enter("IF_Description", "Escobillas de fase cambiadas");
    tap("btn_Add_Pending");
    draw();
    // The editor opened from the notice lies over the list as a pop-up, so saving closes it and
    // the scene below has not changed.
    EXPECT_EQ(pop_up_count(), 0);
    EXPECT_EQ(scene(), Pending_Conflict_List);
    EXPECT_EQ(read("btn_Pending_Conflicts"), word("txt_Job_Conflicts"));
    EXPECT_FALSE(page().shows("txt_conflict"));
    const auto queued = write_db().Table<Pending_Write_Data>().ToList();
    ASSERT_THAT(queued, SizeIs(1));
    EXPECT_EQ(queued[0].Description, "Escobillas de fase cambiadas");
    // A null conflict is what turns the refused row back into a waiting write. The description
    // alone would not tell the two apart.
    EXPECT_TRUE(queued[0].conflict.isNull());
}

TEST_F(Conflicts, a_refused_attachment_is_renamed_within_twenty_characters_and_sent_again_once) {
    refuse_a_photo_of_the_brushes();
    tap("btn_Resolve_Later");
    open_conflicts(Shared::Conflict_Page::Attach);
    EXPECT_TRUE(item("btn_Attach_Conflicts").property("selected").toBool());
    EXPECT_EQ(page().read("txt_doc_name"), "escobillas.jpg");
    tap_text("escobillas.jpg");
    EXPECT_EQ(read("txt_Conflict_Mode"), word("txt_Conflict_Mode_Create"));
    EXPECT_EQ(read("IF_conflict"), "BMXAA7901E - Demasiado grande");
    // An empty name is stopped by the form with an error under the field, and typing a name takes
    // the error away before the next save.
    type("IF_docname", "");
    tap("btn_Save");
    EXPECT_EQ(read("txt_Attach_Name_Error"), word("txt_Attach_Name_Error"));
    type("IF_docname", "escobillas de fase del generador");
    EXPECT_FALSE(shows("txt_Attach_Name_Error"));
    picture("attachment-refused");

    backend.clear_journal();
    tap("btn_Save");
    wait_until([] { return DAO_Write_Saved_Data::Get_Attach_Write_Requests("SR").empty(); }, "the photo");
    const auto sent = backend.requests(Server_Config::ATTACH_CREATE);
    ASSERT_THAT(sent, SizeIs(1));
    // The limit of twenty counts the extension, which was not typed: the 32 characters entered are
    // cut to the first 16, "escobillas de fa", and ".jpg" brings them to 20.
    EXPECT_EQ(sent[0].json()["docname"], "escobillas de fa.jpg");
    EXPECT_EQ(stored_writes(), 0);
    draw();
    EXPECT_EQ(read("btn_Attach_Conflicts"), word("txt_Attachment_Conflicts"));
}

TEST_F(Conflicts, a_refusal_left_for_later_is_counted_at_home_then_corrected_and_resent_under_its_key_and_request) {
    refuse_a_change_of_the_brushes();
    tap("btn_Resolve_Later");
    open(App_Config::BV_Home);
    EXPECT_EQ(inside("btn_Conflict_Manager").read("badge"), "1");
    picture("conflict-counted");
    tap("btn_Conflict_Manager");
    wait_for_scene(Pending_Conflict_List);
    // Copy of the refused row, kept to compare its key and request with those of the corrected
    // write.
    const Pending_Write_Data refused = DAO_Write_Saved_Data::Get_Pending_Conflicts().at(0);
    // Two empty identifiers would also be equal, so without this check the comparison further down
    // could pass and prove nothing.
    ASSERT_FALSE(refused.Request_ID.isEmpty());

    backend.clear_faults();
    device.set_online(false); // the corrected write stays queued, to be read
    page().tap("btn_Edit");
    wait_for_scene(App_Config::Pending_Job_OT);
    draw();
    EXPECT_TRUE(page().shows_text("BMXAA4129E - El estado no es válido"));
    EXPECT_EQ(read("IF_Description"), "Escobillas cambiadas");
    picture("correcting");
    enter("IF_Description", "Escobillas de fase cambiadas");
    tap("btn_Add_Pending");
    draw();

    EXPECT_THAT(DAO_Write_Saved_Data::Get_Pending_Conflicts(), IsEmpty());
    const auto queued = write_db().Table<Pending_Write_Data>().ToList();
    ASSERT_THAT(queued, SizeIs(1));
    // The correction rewrites the refused row in place. A new key or request would make it a
    // second write beside the first, and not the same one tried again.
    EXPECT_EQ(queued[0].PK, refused.PK);
    EXPECT_EQ(queued[0].Request_ID, refused.Request_ID);
    EXPECT_TRUE(queued[0].conflict.isNull());
    EXPECT_EQ(queued[0].mode, Server_Config::Write_Mode::Modify);

    backend.clear_journal();
    device.set_online(true);
    advance(6s); // the queue waits that long before it sends again
    drain();
    const auto sent = backend.requests(Server_Config::PENDING_JOBS_MODIFY);
    ASSERT_THAT(sent, SizeIs(1));
    // The body's ticketid carries the job's Ticketuid, not the "1006" that the screens show.
    EXPECT_EQ(sent[0].json()["ticketid"], brushes().Ticketuid);
    EXPECT_EQ(sent[0].json()["description"], "Escobillas de fase cambiadas");
    EXPECT_EQ(stored_writes(), 0);

    // A correction of a change leaves the job on screen, as Maximo has it now.
    EXPECT_EQ(scene(), App_Config::Pending_Job_OT);
    EXPECT_EQ(read("IF_Description"), "Escobillas de fase cambiadas");
    // The editor was opened from the list, so closing it leads back there and not to the home
    // screen.
    tap("btn_Cerrar");
    wait_for_scene(Pending_Conflict_List);
    draw();
    EXPECT_EQ(read("btn_Pending_Conflicts"), word("txt_Job_Conflicts"));
    EXPECT_FALSE(page().shows("txt_conflict"));
    picture("corrected");
}

} // namespace

namespace {

TEST_F(Conflicts, writes_that_maximo_takes_together_are_told_one_after_another) {
    // The events are told directly, with hand-made writes that hold just what the message needs.
    // Both are told before the clock moves, as if Maximo had answered them together.
    for (const char* ticket : {"1006", "1007"}) {
        auto write = std::make_shared<Pending_Write_Data>();
        write->Ticketid = ticket;
        write->mode = Server_Config::Write_Mode::Modify;
        Job_Events::tell(write, Write_Outcome::accepted);
    }
    const QString said =
        word("txt_Write_OK_Title") + ": " + word("txt_Write_Mode_Modify") + "  " + word("txt_Write_Of_Job");
    // Each message has about four seconds: at 3 s the first is still up, at 3 + 1 = 4 s the second
    // has replaced it, and at 8 s nothing is left. Without a queue the second would hide the first
    // at once.
    EXPECT_EQ(toast(), said + " 1006");
    advance(3s);
    EXPECT_EQ(toast(), said + " 1006");
    advance(1s);
    EXPECT_EQ(toast(), said + " 1007");
    advance(4s);
    EXPECT_EQ(toast(), "");
}

} // namespace
