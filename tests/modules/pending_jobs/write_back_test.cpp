/*
 * Drives writes of jobs and photos from the local store through the request queue to a simulated
 * Maximo, and checks what arrives there and what stays stored. A test saves a job or photo, runs
 * the queue with drain, await_answers or let_time_pass, then reads the backend's journal and the
 * local tables. Writes are kept under a key, usually "job-1", so a later save under the same key
 * replaces the stored one. Faults set on an endpoint beforehand lose, hold, refuse or garble its
 * answers. The events list records how writes ended: accepted, refused or dropped.
 */
#include "modules/pending_jobs/attachments/attachment_content.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/views/vdo_report_attach.h"
#include "modules/pending_jobs/write_back_fixture.h"

namespace {

struct Write_Back : Write_Back_Fixture {
    // Meant for a key whose write is still stored; value() has nothing to give once the write was
    // accepted, dropped or discarded.
    static Pending_Write_Data stored(const QString& pk = "job-1") {
        return DAO_Pending::Select_Pending_Write_Data_By_PK(pk).value();
    }

    // The job is taken by value, so the caller's copy keeps its old description and status. An
    // empty status means "leave it" and passes "n"; a given one passes "y", which marks the write
    // as a change of status.
    static void modify(DO_Pending job, const QString& description, const QString& status = {}) {
        job.Description = description;
        job.Status = status.isEmpty() ? job.Status : status;
        Writes::Modify_Pending_Request("job-1", job, {}, status.isEmpty() ? "n" : "y");
    }
};

TEST_F(Write_Back, an_offline_job_goes_first_and_then_its_photo_under_the_new_uid) {
    device.set_online(false);
    DO_Pending found = job("Oil leak");
    // The decimal sign differs by field: this "2.5" leaves as "2,5", while the quantity "1,5"
    // below is sent unchanged and becomes "1.5" in the local materials.
    found.Duration = "2.5";
    found.Locations2 = found.Location + ".GEN";
    found.Otactual = "0000004711";
    found.Targetstart = Date_Time(2026, 4, 5, 10, 30);
    const auto write =
        Writes::Create_Pending_Request("job-1", found, {{.itemnum = "M1", .itemqty = "1,5", .cvariable = 1}});
    // The job has no ticket uid yet, so the photo is tied to it by the Request_ID of the write.
    // The counter checked below stays at 1 although two writes are stored, so the photo does not
    // add to it.
    Writes::Create_Attach_Request(photo({}), write.Request_ID);
    EXPECT_EQ(stored_writes(), 2);
    EXPECT_EQ(Writes::Counter_QOD_Requests(), 1);

    reconnect();
    drain();

    ASSERT_THAT(backend.paths(), ElementsAre(PENDING_JOBS_CREATE, ATTACH_CREATE));
    const auto body = backend.requests(PENDING_JOBS_CREATE)[0].json();
    EXPECT_EQ(body["duration"], "2,5");
    EXPECT_EQ(body["targetstart"], "2026-04-05T10:30:00Z");
    EXPECT_EQ(body["srmaterial"].dump(), R"([{"cvariable":1,"itemnum":"M1","itemqty":"1,5","orgid":"WIND"}])");
    // Fields without a value must be present as null. at() throws on a missing key, so leaving
    // them out of the body would fail here too.
    EXPECT_TRUE(body.at("ticketid").is_null() && body.at("status").is_null() && body.at("intchangeby").is_null());

    const DO_Pending created = DAO_Pending::Get_All_Pending().at(0);
    // The photo was stored without an owner; the uid it is sent with can only come from the answer
    // to the create, which is why the order of the two requests matters.
    EXPECT_EQ(backend.requests(ATTACH_CREATE)[0].json()["ownerid"].get<QString>(), created.Ticketuid);
    EXPECT_EQ(created.Targetstart, found.Targetstart);
    EXPECT_EQ(created.Locations2, found.Locations2);
    EXPECT_EQ(created.Woidact, "id of 0000004711");
    EXPECT_EQ(DAO_Pending_Materials::Get_Local_Pending_Materials(created.Ticketid).at(0).Itemqty, "1.5");
    const auto attachment = DAO_Attach::Get_Local_Document_List(created.Ticketuid, "SR").at(0);
    EXPECT_EQ(DAO_Attach::Get_Local_Document_Binary(attachment).value().Documentdata, photo({}).Documentdata);
    EXPECT_EQ(stored_writes(), 0);
    EXPECT_THAT(events, ElementsAre("accepted", "accepted"));
}

TEST_F(Write_Back, a_create_is_described_by_the_place_of_the_fault_and_a_modify_by_the_tickets_own_turbine) {
    // Machine codes are the site and the location joined by a dot: site "S" with "L.1" finds
    // S.L.1, shown as "Lejano L-01".
    links_db().Execute("INSERT OR REPLACE INTO DO_KEL_deployment (Deployment_id, Deployment_uid, Deployment_txt) "
                       "VALUES (901, 'far', 'Lejano')");
    links_db().Execute("INSERT OR REPLACE INTO DO_KEL_machine (Machine_id, Machine_txt, Machine_Code, Deployment_id, "
                       "Deployment_uid) VALUES (901, 'L-01', 'S.L.1', 901, 'far'), (902, 'L-02', 'S.L.2', 901, 'far')");
    device.set_online(false);
    // Location is "L.1" in each case and only Locations2 varies. A create follows Locations2, so
    // "L.2.GEN" leads to L-02; a modify ignores it and stays with L-01, also when it names the
    // farm or is empty.
    const std::tuple<Write_Mode, const char*, const char*> cases[] = {
        {Write_Mode::Create, "L.2.GEN", "Lejano L-02"}, // a system of another turbine
        {Write_Mode::Modify, "L.2.GEN", "Lejano L-01"},
        {Write_Mode::Modify, "L", "Lejano L-01"}, // the wind farm
        {Write_Mode::Modify, "", "Lejano L-01"},
    };
    for (int number = 0; const auto& [mode, locations2, expected] : cases) {
        DO_Pending ticket;
        ticket.Siteid = "S";
        ticket.Location = "L.1";
        ticket.Locations2 = locations2;
        // A key of its own for each case, job-1 to job-4, keeps one case from replacing the write
        // of the one before.
        const QString pk = QString("job-%1").arg(++number);
        const Pending_Write_Data write = mode == Write_Mode::Create
                                             ? Writes::Create_Pending_Request(pk, ticket, {})
                                             : Writes::Modify_Pending_Request(pk, ticket, {}, "n");
        // The description is checked twice, in the returned write and in the stored row, because
        // the two could drift apart.
        EXPECT_EQ(write.Location_Desc, expected) << locations2;
        EXPECT_EQ(stored(pk).Location_Desc, expected) << locations2;
    }
}

// Nothing has left the device when the second save comes, so the two merge into a single create
// with the newer text. The photo was attached to the first version and must still follow, once.
TEST_F(Write_Back, an_edit_replaces_a_create_that_has_not_gone_out) {
    device.set_online(false);
    save_with_photo("First");
    save("Second");
    reconnect();
    drain();
    EXPECT_THAT(backend.paths(), ElementsAre(PENDING_JOBS_CREATE, ATTACH_CREATE));
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("Second"));
}

TEST_F(Write_Back, the_edit_that_follows_a_create_survives_its_own_loss_and_a_restart) {
    for (const Fault& loss : {Fault::drop_before_applying(), Fault::drop_after_applying()}) {
        // A fresh key and an emptied table make the second round independent of the first.
        const QString pk = new_write_key();
        backend.clear("pending_jobs");
        backend.set_fault(PENDING_JOBS_MODIFY, loss);
        Writes::Create_Pending_Request(pk, job("First"), {});
        Writes::Create_Pending_Request(pk, job("Second"), {});
        await_answers();
        // The second save was made as a create while the first was on its way. Once the first is
        // answered the job exists, so the stored write must have turned into a modify; sent as a
        // create it would make a second job.
        EXPECT_EQ(stored(pk).mode, Write_Mode::Modify);

        restart();
        sign_in();
        drain();
        EXPECT_THAT(descriptions_in_maximo(), ElementsAre("Second"));
    }
    // Both creates were answered, so there was no doubt to clear up. A lost modify can simply be
    // repeated, since applying it twice gives the same row.
    EXPECT_EQ(backend.count(PENDING_JOBS_CREATE_GET), 0);
}

TEST_F(Write_Back, an_edit_made_before_the_login_has_resent_the_create_still_asks_first) {
    // Holding the answer across a restart leaves a stored create whose fate the app does not know.
    backend.set_fault(PENDING_JOBS_CREATE, Fault::hold_answer());
    save("First");
    await_held();
    restart();
    backend.release();

    // The edit comes before any sign_in. Sent as a plain create it would leave both "First" and
    // "Second" in the backend; one row with the new text shows that the earlier job was found and
    // updated.
    save("Second");
    let_time_pass();
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("Second"));
    EXPECT_THAT(events, ElementsAre("accepted"));
}

TEST_F(Write_Back, a_held_modify_is_replaced_by_an_edit_and_not_doubled_by_a_login) {
    const DO_Pending existing = existing_job();
    // The first attempt fails at once and the second after 10 s. A further 19 s is not enough for
    // the third, so the write is still held when the login comes.
    backend.set_fault(PENDING_JOBS_MODIFY, Fault::fail().times(2));
    modify(existing, "Old");
    await_answers();
    device.clock().advance(10s);
    await_answers();
    device.clock().advance(19s);
    // Init counts the held write but must not queue another copy of it, hence an empty queue and
    // still two requests. The new edit is then request number three, and the old text is never
    // applied.
    EXPECT_EQ(Writes::Init(), 1);
    EXPECT_EQ(queued_requests(), 0);
    EXPECT_EQ(backend.count(), 2);

    modify(existing, "New");
    let_time_pass();
    EXPECT_EQ(backend.count(), 3);
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("New"));
}

TEST_F(Write_Back, a_change_of_status_that_waits_for_another_write_is_still_sent) {
    const DO_Pending existing = existing_job();
    modify(existing, "Worse");
    // Stored while the first modify is still unanswered. It has to go out afterwards as a second
    // request, at(1) below, with intchangedate filled in.
    modify(existing, "Worse", "RESOLVED");
    drain();
    EXPECT_EQ(backend.requests(PENDING_JOBS_MODIFY).at(1).json()["intchangedate"], "2026-03-10T09:00:00Z");
    EXPECT_EQ(DAO_Pending::Get_All_Pending().at(0).Status, "RESOLVED");
}

TEST_F(Write_Back, an_unsent_change_of_status_survives_a_later_edit) {
    DO_Pending existing = existing_job();
    device.set_online(false);
    modify(existing, "Oil leak", "RESOLVED");
    // modify() worked on a copy, so the new status is set here by hand. The next call passes "n",
    // yet the pending "y" of the replaced write must be carried over, or the backend would keep
    // the old status.
    existing.Status = "RESOLVED";
    modify(existing, "Hose replaced");
    reconnect();
    drain();
    EXPECT_EQ(backend.count(), 1);
    EXPECT_EQ(backend.row("pending_jobs", "description", "Hose replaced")["status"], "RESOLVED");
}

TEST_F(Write_Back, a_refusal_keeps_the_newest_edit_and_its_photo_while_other_writes_go_on) {
    // The fault is used up by one request, so the create of job-2 gets a normal answer.
    backend.set_fault(PENDING_JOBS_CREATE, Fault::refuse("500", "BMXAA4129E - Not allowed"));
    save_with_photo("First");
    save("Second");
    drain();
    Writes::Create_Pending_Request("job-2", job("Another"), {});
    drain();

    EXPECT_THAT(events, ElementsAre("refused", "accepted"));
    // The refusal answers "First", but by then "Second" is stored under the key. The conflict text
    // is put on that newer write without overwriting its description.
    EXPECT_EQ(stored().conflict, "BMXAA4129E - Not allowed");
    EXPECT_EQ(stored().Description, "Second");
    EXPECT_THAT(DAO_Attach::Get_Attach_Write_Data_By_Owner_Id("job-1"), SizeIs(1));
    // Writes in conflict are not queued by a login; they wait for the user's correction.
    EXPECT_EQ(Writes::Init(), 0);
    EXPECT_EQ(queued_requests(), 0);

    backend.clear_journal();
    // Passing the Request_ID of the refused write makes this its continuation, so the photo
    // waiting for that write is sent after the corrected job.
    Writes::Create_Pending_Request("job-1", job("Corrected"), {}, false, false, {}, stored().Request_ID);
    drain();
    EXPECT_THAT(backend.paths(), ElementsAre(PENDING_JOBS_CREATE, ATTACH_CREATE));
    EXPECT_EQ(stored_writes(), 0);
}

TEST_F(Write_Back, an_answer_that_cannot_be_processed_is_a_conflict_and_frees_the_queue) {
    // The first answer is empty, the second lacks the ticketuid and the third carries an extra
    // field, colour. Each one has to end as a conflict and not as an accepted job.
    for (const char* answer : {"{}", R"({"response":"1"})", R"({"response":"1","ticketuid":"2","colour":"red"})"}) {
        SCOPED_TRACE(answer);
        backend.set_fault(PENDING_JOBS_CREATE, Fault::answer(answer));
        save_with_photo("First");
        drain();
        EXPECT_TRUE(stored().conflict.endsWith("   -- unable to process pending job data from response"));
        // Job and photo both stay stored. discard() then removes the two together, which lets the
        // next round start from zero and explains the final count.
        EXPECT_EQ(stored_writes(), 2);
        EXPECT_EQ(queued_requests(), 0);
        Writes::discard("job-1");
    }
    EXPECT_EQ(stored_writes(), 0);
}

TEST_F(Write_Back, after_a_refused_check_the_resent_job_is_asked_for_again) {
    // The job is in the backend but its answer was lost, and the question whether it arrived is
    // refused as well. The doubt therefore has to outlive the conflict: the next save must ask
    // again, or the job and its photo would arrive twice.
    backend.set_fault(PENDING_JOBS_CREATE, Fault::drop_after_applying());
    backend.set_fault(PENDING_JOBS_CREATE_GET, Fault::refuse("500", "BMXAA0021E - Busy"));
    save_with_photo("First");
    drain();
    EXPECT_THAT(events, ElementsAre("refused"));
    EXPECT_EQ(queued_requests(), 0);

    save("Second");
    let_time_pass();
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("Second"));
    EXPECT_THAT(backend.rows("job_attachments"), SizeIs(1));
}

TEST_F(Write_Back, a_shut_work_order_drops_the_write_with_all_that_hangs_on_it) {
    // This refusal says that the work order is closed, so no correction could help. Unlike other
    // refusals it leaves no conflict: job, photo and temporary link all go.
    backend.set_fault(PENDING_JOBS_CREATE, Fault::refuse("500", "La OT 4711 está cerrada"));
    link_temporarily("job-1", "a1");
    save_with_photo("First");
    drain();
    EXPECT_THAT(events, ElementsAre("dropped"));
    // Neither count can be negative, so a sum of zero proves both are zero.
    EXPECT_EQ(stored_writes() + temporary_links(), 0);

    backend.set_fault(PENDING_JOBS_CREATE, Fault::refuse("500", "La OT 4711 está cerrada"));
    save_with_photo("First");
    // Here a newer edit is stored before the refusal of "First" comes in. Only the refused version
    // is given up; the edit is sent and takes the photo with it.
    save("For another work order");
    drain();
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("For another work order"));
    EXPECT_THAT(backend.rows("job_attachments"), SizeIs(1));
}

TEST_F(Write_Back, a_discarded_write_is_not_tried_again) {
    // Two faults cover the two creates, one held after its failure and one discarded on its way. A
    // third attempt would meet no fault and would show up as a description in the backend.
    backend.set_fault(PENDING_JOBS_CREATE, Fault::drop_before_applying().times(2));
    save_with_photo("Discarded while held");
    await_answers();
    Writes::discard("job-1");
    save_with_photo("Discarded in flight");
    Writes::discard("job-1");
    let_time_pass();
    EXPECT_THAT(descriptions_in_maximo(), IsEmpty());
    EXPECT_EQ(stored_writes() + queued_requests(), 0);
}

TEST_F(Write_Back, unreadable_materials_are_a_conflict) {
    device.set_online(false);
    save("First");
    // Leaves the stored JSON cut off in the middle. Init must then count nothing to send and mark
    // the row as a conflict, so that it stays visible to the user.
    write_db().Execute("UPDATE Pending_Write_Data SET srmaterial = '{ \"items'");
    restart();
    EXPECT_EQ(Writes::Init(), 0);
    EXPECT_THAT(DAO_Write_Saved_Data::Get_Pending_Conflicts(), SizeIs(1));
}

TEST_F(Write_Back, a_write_belongs_to_the_open_row_only_while_its_checklist_is_open) {
    const DO_Pending existing = existing_job();
    // The refusal keeps the write stored, so the next modify is a resend of it and keeps the row
    // "a1" although "b1" is open by then.
    backend.set_fault(PENDING_JOBS_MODIFY, Fault::refuse("500", "BMXAA4129E"));
    open_row("a1");
    modify(existing, "From the row");
    drain();

    open_row("b1");
    modify(existing, "Resent over another checklist");
    EXPECT_EQ(stored().Row_Uid, "a1");
    EXPECT_EQ(stored().Relation_Origin, "CLD");
    // Lets the resend be accepted and leave the store. The modify from the list is then a new
    // write and takes its origin from the flag cleared below, not from the old write.
    drain();

    Shared::From_APP_To_Pending_Jobs = false;
    modify(existing, "From the list");
    EXPECT_EQ(stored().Row_Uid, "");
    EXPECT_EQ(stored().Relation_Origin, "QOD");
}

/// A gateway's page may stand for a write that arrived or one that did not, so Maximo is asked before the next create.
TEST_F(Write_Back, a_page_that_is_not_maximos_is_no_refusal_and_the_job_and_its_photo_arrive_once) {
    backend.set_fault(PENDING_JOBS_CREATE, Fault::garbage());
    backend.set_fault(ATTACH_CREATE, Fault::garbage());
    save_with_photo("First");
    let_time_pass();
    EXPECT_THAT(events, testing::Not(testing::Contains("refused")));
    EXPECT_THAT(descriptions_in_maximo(), ElementsAre("First"));
    EXPECT_THAT(backend.rows("job_attachments"), SizeIs(1));
    // At least one question is required, not exactly one, since the number of retries is not what
    // matters here.
    EXPECT_GE(backend.count(PENDING_JOBS_CREATE_GET), 1);
    EXPECT_EQ(stored_writes(), 0);
}

TEST_F(Write_Back, an_unreadable_answer_does_not_lose_the_photo) {
    const DO_Pending existing = existing_job();
    // One answer lacks docinfoid and the other gives it as an array. In both cases the photo must
    // stay stored as a conflict that can be sent again.
    for (const Fault& fault : {Fault::answer("{}"), Fault::answer(R"({"docinfoid":[]})")}) {
        backend.set_fault(ATTACH_CREATE, fault);
        Writes::Create_Attach_Request(photo(existing.Ticketuid));
        drain();
        const auto conflicts = DAO_Write_Saved_Data::Get_Attach_Conflicts("SR");
        ASSERT_THAT(conflicts, SizeIs(1));

        Writes::Send_Attach_Request_Blocked_By(conflicts[0]);
        let_time_pass();
        EXPECT_THAT(backend.rows("job_attachments"), SizeIs(1));
        // Empties the table so that the next round again expects exactly one row.
        backend.clear("job_attachments");
    }
}

TEST_F(Write_Back, an_attachment_is_fetched_and_a_repeated_delete_counts_as_done) {
    const DO_Pending existing = existing_job();
    Writes::Create_Attach_Request(photo(existing.Ticketuid));
    drain();
    const auto attachment = DAO_Attach::Get_Local_Document_List(existing.Ticketuid, "SR").at(0);

    // The callback writes into this variable by reference, so it must live until eventually() has
    // seen the answer.
    std::optional<DO_Attach_Document_Content> content;
    DAO_Attach::Request_Document_Data(
        VDO_Report_Attach::from(attachment), [&](const auto& fetched) { content = fetched; },
        [](const QString& error) { FAIL() << error.toStdString(); });
    ASSERT_TRUE(eventually([&] { return content.has_value(); }));
    EXPECT_EQ(content->PK(), attachment.PK());
    EXPECT_EQ(content->Documentdata, photo({}).Documentdata);
    // Creates the local file, so that the last check shows the delete removed it.
    QFile file(local_file_of(*content));
    ASSERT_TRUE(file.open(QFile::WriteOnly));

    // The first delete is carried out but its answer is lost. The repeat therefore concerns a
    // document that is already gone, and must still be reported as accepted.
    backend.set_fault(ATTACH_DELETE, Fault::drop_after_applying());
    Writes::Delete_Attach_Request(attachment);
    let_time_pass();
    // Compared byte for byte, so the order of the fields counts, as does the difference between
    // null and the empty documentdata. Only doclinksid says what to delete.
    EXPECT_EQ(backend.requests(ATTACH_DELETE).at(1).body,
              R"({"PK":null,"ownerid":null,"ownertable":null,"docname":null,"intcreateby":null,"intsendersys":null,)"
              R"("documentdata":"","doclinksid":")" +
                  attachment.Doclinksid.toUtf8() + R"(","lang":null})");
    EXPECT_THAT(events, ElementsAre("accepted", "accepted"));
    EXPECT_FALSE(DAO_Attach::Has_Attachments(existing.Ticketuid, "SR") ||
                 DAO_Attach::Get_Local_Document_Binary(attachment));
    EXPECT_FALSE(file.exists());
}

TEST_F(Write_Back, fetched_content_is_filed_under_the_attachment_asked_for) {
    const DO_Pending existing = existing_job();
    Writes::Create_Attach_Request(photo(existing.Ticketuid));
    drain();
    const auto attachment = DAO_Attach::Get_Local_Document_List(existing.Ticketuid, "SR").at(0);

    // Maximo may answer with the content alone, without saying whose it is.
    backend.set_fault(ATTACH_DOWNLOAD_BINARY, Fault::answer(R"([{"document":"other.jpg","documentdata":"aGVsbG8="}])"));
    std::optional<DO_Attach_Document_Content> content;
    DAO_Attach::Request_Document_Data(
        VDO_Report_Attach::from(attachment), [&](const auto& fetched) { content = fetched; },
        [](const QString& error) { FAIL() << error.toStdString(); });
    ASSERT_TRUE(eventually([&] { return content.has_value(); }));
    // The answer has no docinfoid and names "other.jpg". The key and the file name must come from
    // the attachment asked for, or the content would be stored where its lookup cannot find it.
    EXPECT_EQ(content->Docinfoid, attachment.Docinfoid);
    EXPECT_EQ(content->PK(), attachment.PK());
    EXPECT_EQ(content->Document, attachment.Filename);
}

} // namespace
