// What is done to jobs from a checklist row, and the links that come of it.
#include "db/sqlite/sqlite_error.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/deferred/ih_pj_sender_functions.h"
#include "modules/pending_jobs/links/ih_pj_sender.h"
#include "modules/pending_jobs/write_back_fixture.h"
#include "net/unsent/unsent_work.h"
#include "support/db/full_disk.h"
#include "support/device/captured_errors.h"

using namespace IH_PJ_Sender_Functions;
using enum Manage_Maximo_States;

namespace {

// Each test starts with row a1 open, fills the Shared lists and has Manage_Maximo act on them.
// Results are read from the backend, the tables on the device and what the in-memory checklists
// were told.
struct Row_Actions : Write_Back_Fixture {
    Row_Actions() { open_row("a1"); }

    void flush(Manage_Maximo_States state = SEND_ALL) {
        Manage_Maximo(state);
        drain();
    }

    void cancel(const DO_Pending& job) {
        Shared::lst_Jobs_To_Cancel.push_back(VDO_Pending::from(job));
        Shared::lst_Jobs_To_Cancel.back().PK = new_write_key();
        flush(CANCEL);
    }

    nlohmann::json modify_body() { return backend.requests(PENDING_JOBS_MODIFY).at(0).json(); }
};

// Flushing with CANCEL neither sends nor stores the queued creation; SEND_ALL does. Of the two
// photos only the one keyed "job-1" goes out, since no creation is keyed "of no job".
TEST_F(Row_Actions, go_only_when_flushed_and_bring_their_links) {
    Shared::lst_Request_Pending_Jobs_Create.push_back({"abandoned", job("Abandoned")});
    Clear_Pending_Jobs_Lists();
    Shared::lst_Request_Pending_Jobs_Create.push_back({"job-1", job("Oil leak")});
    Shared::lst_Request_Attach_Jobs_Blocked = {{photo({}), "job-1"}, {photo({}), "of no job"}};
    flush(CANCEL);
    EXPECT_EQ(backend.count() + stored_writes(), 0);

    flush();
    EXPECT_THAT(backend.paths(),
                testing::UnorderedElementsAre(PENDING_JOBS_CREATE, ATTACH_CREATE, Send_Checklist_Row_Pending_Job));
    const DO_Pending created = DAO_Pending::Get_All_Pending().at(0);
    EXPECT_EQ(created.Obligatoriedad, "O1");
    EXPECT_EQ(backend.row("checklist_job_links", "row_Uid", "a1")["ticket_Uid"].get<QString>(), created.Ticketuid);
    const auto stored = DAO_Row_Pending_Job::Get_Row_Pendings().at(0);
    EXPECT_TRUE(stored.created_In_App && !stored.pending && checklists->has_job["a1"]);
    EXPECT_EQ(temporary_links(), 0);
    EXPECT_THAT(Shared::lst_Request_Pending_Jobs_Create, IsEmpty());
}

TEST_F(Row_Actions, without_an_open_row_the_job_goes_unlinked) {
    // A DO_Pending is not a Test_Row, so uid_of() fails its cast and returns an empty uid: there
    // is no row to link the job to.
    Shared::PJ_Row = std::make_shared<DO_Pending>();
    Shared::lst_Request_Pending_Jobs_Create.push_back({"job-1", job("Oil leak")});
    flush();
    EXPECT_THAT(backend.paths(), ElementsAre(PENDING_JOBS_CREATE));
    EXPECT_EQ(temporary_links(), 0);
}

TEST_F(Row_Actions, modifying_a_linked_job_leaves_no_temporary_link) {
    const DO_Pending existing = existing_job();
    link(existing.Ticketuid, "a1");
    Shared::lst_Request_Pending_Jobs_Modify.push_back({"job-1", existing});
    flush();
    EXPECT_THAT(backend.paths(), ElementsAre(PENDING_JOBS_MODIFY));
    EXPECT_EQ(temporary_links(), 0);
}

// The only link was created in the app, so cancelling from the row cancels the job itself. Both
// lines of M1 go back separately, 1,25 and 3, and not as a sum.
TEST_F(Row_Actions, a_job_raised_for_this_row_alone_is_cancelled_with_all_its_lines) {
    const DO_Pending existing = existing_job({{"M1", "1,25"}, {"M1", "3"}});
    link(existing.Ticketuid, "a1", true);
    checklists->has_job["a1"] = true;
    cancel(existing);

    EXPECT_EQ(modify_body()["status"], "CANCEL");
    EXPECT_EQ(modify_body()["np_statusmemo"], "CANCELADO DESDE EL CHECKLIST");
    EXPECT_EQ(modify_body()["srmaterial"][0]["itemqty"], "1,25");
    EXPECT_EQ(modify_body()["srmaterial"][1]["itemqty"], "3");
    EXPECT_EQ(backend.row("checklist_job_links", "row_Uid", "a1")["enabled"], 0);
    EXPECT_THAT(DAO_Row_Pending_Job::Get_Row_Pendings(), IsEmpty());
    EXPECT_FALSE(checklists->has_job["a1"]);
}

// Rows a1, a3 and a2 stand for O1, R and O2. With a1 gone, R and O2 remain and the job takes O2,
// although the link of a3 was stored before that of a2.
TEST_F(Row_Actions, a_job_that_other_rows_have_stays_open_and_as_mandatory_as_they_make_it) {
    const DO_Pending existing = existing_job();
    for (const char* row : {"a1", "a3", "a2"})
        link(existing.Ticketuid, row, true);
    // With this second job a1 still has one after the cancellation, so has_job must end true;
    // nothing in the test sets it beforehand.
    link("another job", "a1");
    cancel(existing);

    EXPECT_TRUE(modify_body()["status"].is_null());
    EXPECT_EQ(modify_body()["obligatoriedad"], "O2");
    EXPECT_THAT(DAO_Row_Pending_Job::Select_Row_Pendings_By_Ticket_Uid(existing.Ticketuid, "CLD"), SizeIs(2));
    EXPECT_TRUE(checklists->has_job["a1"]);
}

// The rows belong to different checklists, A and B. Comparing the whole hash also shows that no
// other row was touched.
TEST_F(Row_Actions, cancelling_a_job_from_the_list_takes_it_off_every_row) {
    Shared::From_APP_To_Pending_Jobs = false;
    DO_Pending existing = existing_job();
    link(existing.Ticketuid, "a1");
    link(existing.Ticketuid, "b1");
    existing.Status = "CANCEL";
    Writes::Modify_Pending_Request("job-1", existing, {}, "y");
    drain();
    EXPECT_THAT(DAO_Row_Pending_Job::Get_Row_Pendings(), IsEmpty());
    EXPECT_EQ(checklists->has_job, (QHash<QString, bool>{{"a1", false}, {"b1", false}}));
}

TEST_F(Row_Actions, deleting_an_unsent_job_leaves_nothing_of_it) {
    device.set_online(false);
    Shared::lst_Request_Pending_Jobs_Create.push_back({"job-1", job("Oil leak")});
    Shared::lst_Request_Attach_Jobs_Blocked = {{photo({}), "job-1"}};
    Manage_Maximo(SEND_ALL);
    // Two stored writes, one for the job and one for the photo, one temporary link and two queued
    // requests.
    ASSERT_EQ(stored_writes() + temporary_links() + queued_requests(), 5);

    Shared::lst_Jobs_To_Delete.emplace_back().PK = "job-1";
    Manage_Maximo(SEND_ALL);
    EXPECT_EQ(stored_writes() + temporary_links() + queued_requests(), 0);
}

// Each turn gives the disk room for one write more than the last, starting at none, until the job
// is stored. The lists are filled again every turn because the cancel empties them.
TEST_F(Row_Actions, a_full_disk_stores_a_new_job_with_its_photo_or_neither_and_a_cancel_then_unlinks_it) {
    int failures = 0;
    for (; stored_writes() == 0 && failures < 100; ++failures) {
        Shared::lst_Request_Pending_Jobs_Create = {{"job-1", job("Oil leak")}};
        Shared::lst_Request_Attach_Jobs_Blocked = {{photo({}), "job-1"}};
        try {
            const Captured_Errors errors;
            const Full_Disk disk(failures);
            Manage_Maximo(SEND_ALL);
        } catch (const SQLite_Error&) {
            // By the time this runs, errors and disk are destroyed, as they belong to the try
            // block, so the cancel below has room to write.
            if (stored_writes() > 0)
                break; // stored, though not all of its queueing was
            ASSERT_EQ(queued_requests(), 0) << "after " << failures << " writes";
            Clear_Pending_Jobs_Lists(); // she cancels, and the row is left without the job
            ASSERT_EQ(temporary_links(), 0) << "after " << failures << " writes";
        }
    }
    // Makes sure that the disk filled up at several different points, not only before the first
    // write.
    EXPECT_GT(failures, 2);
    EXPECT_EQ(stored_writes(), 2);
    Clear_Pending_Jobs_Lists();
    EXPECT_EQ(temporary_links(), 1);
    drain();
    EXPECT_THAT(backend.paths(),
                testing::UnorderedElementsAre(PENDING_JOBS_CREATE, ATTACH_CREATE, Send_Checklist_Row_Pending_Job));
}

// Row a1 has two unsent jobs. Discarding job-1 leaves job-2, so the answer stays; discarding job-2
// leaves none, and the answer is cleared once.
TEST_F(Row_Actions, only_discarding_a_rows_last_job_clears_its_answer) {
    device.set_online(false);
    link_temporarily("job-1", "a1");
    link_temporarily("job-2", "a1");
    DAO_Row_Pending_Job::Reset_Row_Pending_Job(save("First"));
    EXPECT_THAT(checklists->cleared, IsEmpty());
    DAO_Row_Pending_Job::Reset_Row_Pending_Job(Writes::Create_Pending_Request("job-2", job("Second"), {}));
    EXPECT_THAT(checklists->cleared, ElementsAre("a1"));
}

// has_job starts true so that false can only come from the drop. The code is 500 as in the purge
// test below, but with this message the write is dropped, not kept as refused.
TEST_F(Row_Actions, a_row_whose_job_is_dropped_no_longer_has_one) {
    backend.set_fault(PENDING_JOBS_CREATE, Fault::answer(R"({"error": {"code": "500", "message": "OT cerrada"}})"));
    checklists->has_job["a1"] = true;
    Shared::lst_Request_Pending_Jobs_Create.push_back({"job-1", job("Oil leak")});
    flush();
    EXPECT_THAT(events, ElementsAre("dropped"));
    EXPECT_FALSE(checklists->has_job["a1"]);
}

TEST_F(Row_Actions, the_purge_of_a_refused_job_takes_its_attachment_and_its_temporary_link) {
    backend.set_fault(PENDING_JOBS_CREATE, Fault::answer(R"({"error": {"code": "500", "message": "BMXAA4195E"}})"));
    Shared::lst_Request_Pending_Jobs_Create.push_back({"job-1", job("Oil leak")});
    Shared::lst_Request_Attach_Jobs_Blocked = {{photo({}), "job-1"}};
    flush();
    ASSERT_EQ(stored_writes() + temporary_links(), 3);
    DAO_Pending::Delete_Pending_Jobs_With_Conflicts();
    EXPECT_EQ(stored_writes() + temporary_links(), 0);
}

// The removal is recorded before the answer to the link has been handled. That answer must not
// wipe the mark, or Maximo would keep a link that the row no longer has.
TEST_F(Row_Actions, a_removal_outlives_the_acknowledgement_of_the_link_itself) {
    const auto made = link(existing_job().Ticketuid, "a1");
    IH_PJ_Sender::Instance().Send_Row_Pending_Job(made);
    DAO_Row_Pending_Job::Update_Pending_Cancel(true, made.ticket_Uid, "a1");
    drain();
    EXPECT_THAT(DAO_Row_Pending_Job::Select_Row_Pending_Jobs_Pending_To_Cancel("CLD"), SizeIs(1));
}

// Four links make two requests: the OC one goes alone, a1 and a2 go together, and none goes for
// QOD. Maximo refuses a2, whose ticket it does not know, and the failure is reported once, for
// CLD.
TEST_F(Row_Actions, a_batch_goes_by_origin_and_a_refused_link_stays_unsent) {
    const DO_Pending existing = existing_job();
    std::vector links{link(existing.Ticketuid, "step"), link(existing.Ticketuid, "a1"), link("unknown", "a2"),
                      link(existing.Ticketuid, "elsewhere")};
    // Only the copies in the vector change origin. The stored rows keep CLD, which is why
    // "elsewhere" shows up below among the unsent links of CLD.
    links[0].relation_Origin = "OC";
    links[3].relation_Origin = "QOD";
    links_db().Execute("UPDATE DO_Row_Pending_Job SET pending = 1");
    QList<Shared::modules> failures;
    // Declared after failures and so destroyed before it, which ends the connection while the
    // lambda's reference is still valid.
    QObject listener;
    QObject::connect(&Send_Reports::Instance(), &Send_Reports::failed, &listener,
                     [&](Shared::modules module) { failures << module; });

    IH_PJ_Sender::Instance().Send_Row_Pending_Jobs(links);
    drain();
    EXPECT_EQ(backend.count(), 2);
    EXPECT_EQ(backend.requests(OC_OT_Row_Pedning_Jobs).at(0).json()[0]["report_row_uid"], "step");
    EXPECT_THAT(unsent_link_kinds(Shared::PJ_Types::CLD)[0].uids(), ElementsAre("a2", "elsewhere"));
    EXPECT_THAT(failures, ElementsAre(Shared::modules::CLD));
}

// Row a1 is in checklist A and b1 in B. The answer marks only b1 as closed, so only header B is
// handed to delete_closed().
TEST_F(Row_Actions, a_closed_checklist_is_the_only_one_deleted) {
    backend.set_fault(Send_Checklist_Row_Pending_Jobs, Fault::answer(R"({"items": [
        {"row_Uid": "a1", "relation_Origin": "CLD", "enabled": 1, "inserted": true, "closed": false},
        {"row_Uid": "b1", "relation_Origin": "CLD", "enabled": 1, "inserted": false, "closed": true}]})"));
    IH_PJ_Sender::Instance().Send_Row_Pending_Jobs({link("7", "a1"), link("7", "b1")});
    drain();
    EXPECT_THAT(checklists->deleted, ElementsAre("B"));
}

} // namespace
