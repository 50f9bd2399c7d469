/*
 * Checks what can be done with a write that the backend refused: sending an attachment again under
 * another name, giving it up, or discarding a whole job. Most tests set a fault, create a write
 * and drain the queue, which leaves a conflict that Conflict_Actions then handles by its PK. The
 * fault must be set before the drain that sends the write. The outcome is read from the stored
 * writes, the queued requests and the backend's journal, so that a leftover in one of them is
 * noticed.
 */
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/write_back/conflict_actions.h"
#include "modules/pending_jobs/write_back_fixture.h"

namespace {

struct Conflicts : Write_Back_Fixture {
    /// A photo of a job that Maximo has, refused when it was first sent.
    Attach_Write_Data refused_photo() {
        const DO_Pending existing = existing_job();
        backend.set_fault(ATTACH_CREATE, Fault::refuse("500", "BMXAA7901E - Too large"));
        Writes::Create_Attach_Request(photo(existing.Ticketuid));
        drain();
        const auto conflicts = DAO_Write_Saved_Data::Get_Attach_Conflicts("SR");
        EXPECT_THAT(conflicts, SizeIs(1));
        // Drops the refused first attempt from the journal, so that tests counting ATTACH_CREATE
        // afterwards see only what the conflict action sent.
        backend.clear_journal();
        return conflicts.at(0);
    }
};

TEST(Conflict_Names, an_attachment_keeps_its_extension_within_twenty_characters) {
    // The limit of twenty includes the extension: ".pdf" takes 4, so 16 characters of "Informe de
    // la góndola" remain. Each emoji takes two UTF-16 units; after "foto " five of them reach 15,
    // and a cut at 16 would split the sixth, so the result is 19 units long.
    const std::tuple<const char*, const char*, std::optional<QString>> cases[] = {
        {"", "a.pdf", std::nullopt},
        {"Informe de la góndola", "viejo.pdf", "Informe de la gó.pdf"},      // cut, then the extension
        {"abcdefghijklmnopqrstuvwxyz0123", "a.pdf", "abcdefghijklmnop.pdf"}, // 30 characters become 20
        {"exactly_twenty_c.pdf", "a.doc", "exactly_twenty_c.pdf"},           // 20 stay as typed
        {"nuevo", "sin extension", "nuevo"},                                 // nothing to add
        {"x.abcdefghijklmnopqrstuvwxyz", "a.pdf", "x.abcdefghijklmnopqr"},   // only the name is cut
        {"foto 😀😀😀😀😀😀😀😀😀", "a.jpg", "foto 😀😀😀😀😀.jpg"},         // never inside a character
    };
    for (const auto& [typed, stored, expected] : cases)
        EXPECT_EQ(Conflict_Actions::attachment_name(typed, stored), expected) << typed;
}

TEST_F(Conflicts, a_refused_attachment_is_sent_again_renamed_under_its_request_in_one_write) {
    const Attach_Write_Data refused = refused_photo();
    ASSERT_TRUE(Conflict_Actions::resend_attachment(refused.PK, "fuga.jpg", QByteArray("other").toBase64()));
    EXPECT_THAT(DAO_Write_Saved_Data::Get_Attach_Conflicts("SR"), IsEmpty());
    const auto queued = DAO_Write_Saved_Data::Get_Attach_Write_Requests("SR");
    ASSERT_THAT(queued, SizeIs(1));
    // The same PK and Request_ID show that the refused write itself goes back to the queue; a new
    // row would lose its tie to the request it belongs to.
    EXPECT_EQ(queued[0].PK, refused.PK);
    EXPECT_EQ(queued[0].Request_ID, refused.Request_ID);
    drain();
    ASSERT_THAT(backend.requests(ATTACH_CREATE), SizeIs(1));
    EXPECT_EQ(backend.requests(ATTACH_CREATE)[0].json()["docname"], "fuga.jpg");
    EXPECT_EQ(stored_writes(), 0);
    // Once the resend has succeeded the write is gone, so the old PK finds nothing and the action
    // returns false.
    EXPECT_FALSE(Conflict_Actions::resend_attachment(refused.PK, "again.jpg"));
}

TEST_F(Conflicts, a_refused_delete_is_retried_with_the_link_that_it_removes) {
    const DO_Pending existing = existing_job();
    Writes::Create_Attach_Request(photo(existing.Ticketuid));
    drain();
    const auto attachment = DAO_Attach::Get_Local_Document_List(existing.Ticketuid, "SR").at(0);
    // Set only after the photo has reached the backend, so that the upload succeeds and just the
    // delete is refused.
    backend.set_fault(ATTACH_DELETE, Fault::refuse("500", "BMXAA0001E - Locked"));
    Writes::Delete_Attach_Request(attachment);
    drain();
    const auto refused = DAO_Write_Saved_Data::Get_Attach_Conflicts("SR");
    ASSERT_THAT(refused, SizeIs(1));

    ASSERT_TRUE(Conflict_Actions::resend_attachment(refused[0].PK, refused[0].Docname));
    drain();
    const auto retries = backend.requests(ATTACH_DELETE);
    // The journal is not cleared here: entry 0 is the refused delete and entry 1 the retry, which
    // must still carry the doclinksid.
    ASSERT_THAT(retries, SizeIs(2));
    EXPECT_EQ(retries[1].json()["doclinksid"], attachment.Doclinksid.toStdString());
    EXPECT_EQ(stored_writes(), 0);
}

TEST_F(Conflicts, a_discarded_job_takes_its_attachments_and_clears_the_answer_of_the_row_it_leaves_jobless) {
    open_row("a1");
    backend.set_fault(PENDING_JOBS_CREATE, Fault::refuse("500", "BMXAA4129E - Not allowed"));
    Pending_Write_Data write = Writes::Create_Pending_Request("job-1", job("Oil leak"), {});
    // The row is put on the stored write by hand, and the temporary link is added to match. Both
    // must exist before the discard, which finds the checklist row to clear through them.
    write.Row_Uid = "a1";
    write_db().Update(write);
    link_temporarily("job-1", "a1");
    drain();
    ASSERT_TRUE(DAO_Write_Saved_Data::Get_Pending_Conflict_By_PK("job-1"));
    // Queued under the Request_ID of the refused job, so this photo has to disappear together with
    // it.
    Writes::Create_Attach_Request(photo("job-1"), write.Request_ID);

    EXPECT_TRUE(Conflict_Actions::discard_job("job-1"));
    EXPECT_EQ(stored_writes(), 0);
    EXPECT_EQ(temporary_links(), 0);
    EXPECT_EQ(queued_requests(), 0);
    EXPECT_THAT(checklists->cleared, ElementsAre("a1"));
    // The default of true makes a missing entry fail too: has_job must have been set to false for
    // this row.
    EXPECT_FALSE(checklists->has_job.value("a1", true));
    EXPECT_FALSE(Conflict_Actions::discard_job("job-1"));
    EXPECT_FALSE(Conflict_Actions::discard_attachment("nothing"));
}

TEST_F(Conflicts, an_attachment_given_up_after_its_resend_never_reaches_maximo) {
    const Attach_Write_Data refused = refused_photo();
    // Being offline keeps the resend in the queue, which leaves time to discard it before it is
    // sent.
    device.set_online(false);
    ASSERT_TRUE(Conflict_Actions::resend_attachment(refused.PK, "fuga.jpg"));
    ASSERT_EQ(queued_requests(), 1);

    // A list that still shows the refusal lets her give it up after all.
    EXPECT_TRUE(Conflict_Actions::discard_attachment(refused.PK));
    EXPECT_EQ(stored_writes(), 0);
    EXPECT_EQ(queued_requests(), 0);
    // Forgets the events so far, so that the last check covers only what happens after the
    // connection returns.
    events.clear();
    reconnect();
    let_time_pass();
    EXPECT_THAT(backend.requests(ATTACH_CREATE), IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
