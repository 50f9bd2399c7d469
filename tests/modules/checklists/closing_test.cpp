/*
 * Drives the closing, suspending and counting of checklists against a fake backend, then checks
 * which requests went out, in what order, and what is left on the device. A test sets its faults
 * first, since a hold or failure has to be in place before close(), suspend() or answer() makes
 * the request it is meant for. With a hold, the steps are await_held(), the checks on what must
 * not have gone yet, release(), and drain() before the final checks. The colour counter and the
 * Shared fields are global state, so open() and raise_job_from() fill in what the next call reads
 * from there.
 */
#include "core/shared.h"
#include "core/shared_identifiers.h"
#include "modules/checklists/upload/checklist_colors_counter.h"
#include "modules/checklists/upload_fixture.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/deferred/ih_pj_sender_functions.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"

namespace {

struct Checklist_Closing : Upload_Fixture {
    static Checklist_Colors_Counter& counter() { return Checklist_Colors_Counter::Instance(); }
    // Makes a copy of the stored header, so later changes to the row in the database do not show
    // in the shared one. The lookup is dereferenced unchecked: uid must name a checklist that is
    // on the device.
    static void open(const QString& uid) {
        Shared::CLD_Answer_Header = std::make_shared<DO_CLD_Answer_Header>(*header(uid));
    }

    // Manage_Maximo() is handed nothing but SEND_ALL, so the flag, the row and the queued request
    // all have to be in Shared before the call. The row is a clone, and the job takes its site and
    // location from the checklist that the row belongs to.
    static void raise_job_from(const QString& row_uid) {
        const auto checklist = header(row(row_uid).Answer_header_uid).value();
        DO_Pending job;
        job.Description = "Oil leak";
        job.Siteid = checklist.Siteid;
        job.Location = checklist.Location;
        Shared::From_APP_To_Pending_Jobs = true;
        Shared::PJ_Row = row(row_uid).Clone();
        Shared::lst_Request_Pending_Jobs_Create.push_back({.PK = "job", .job = job});
        IH_PJ_Sender_Functions::Manage_Maximo(IH_PJ_Sender_Functions::Manage_Maximo_States::SEND_ALL);
    }

    /// Green, red, blue, yellow, white and unanswered.
    std::vector<int> colours_in(const QString& table, const QString& member, const QString& uid) {
        const auto stored = backend.row(table, member, uid);
        std::vector<int> numbers;
        for (const auto& count : stored["count_categories_data"])
            numbers.push_back(count["number"]);
        return numbers;
    }
};

TEST_F(Checklist_Closing, both_counters_go_then_the_header_and_the_checklist_leaves_the_device) {
    backend.set_fault(Send_Checklist_Group, Fault::hold());
    close();
    await_held();
    // Waiting until one request is left gives a header that did not wait for the counters the time
    // to show itself; checked any sooner, the zero below would prove little.
    ASSERT_TRUE(eventually([] { return Request_Manager::Instance().size() == 1; }));
    EXPECT_EQ(backend.count(Send_Checklist_Headers), 0);
    backend.release();
    drain();

    EXPECT_EQ(backend.requests(Send_Checklist_Header).at(0).json()["from_inside_checklist"], false);
    ASSERT_EQ(backend.count(Send_Checklist_Headers), 1);
    // Compared as raw bytes, so the order of the keys and the format of the date count as well as
    // the values.
    EXPECT_EQ(backend.requests(Send_Checklist_Headers)[0].body,
              R"([{"user":"LFERRER","user_uid":"lferrer","answer_header_uid":"CL-4103",)"
              R"("accomplished_date":"2026-03-10 09:00:00","answer_header_status_uid":")" +
                  Shared::Answer_Header_Status_Uid_Cerrado.toUtf8() + R"("}])");
    EXPECT_FALSE(header(oil));
    EXPECT_EQ(DAO_CLD_Answer_Row::Count_Answer_Rows_By_Header_Uid(oil), 0);
}

TEST_F(Checklist_Closing, the_header_waits_for_a_failing_photo_while_everything_else_goes_on) {
    int other_resends = 0;
    Modules::Instance().add(Unsent_Work{Shared::modules::SN, [&](Send_Occasion) { ++other_resends; }});
    // With always() the fault outlasts both resends below, so the photo stays unsent and its
    // checklist stays open on the server, while the suspension of the other one gets through.
    backend.set_fault(Send_Checklist_Photo_Binary, Fault::fail().always());
    take_photo("p1");
    close();
    suspend(safety);
    next_resend();
    next_resend();
    EXPECT_EQ(other_resends, 2);
    EXPECT_EQ(status_on_server(), Shared::Answer_Header_Status_Uid_Abierto);
    EXPECT_EQ(status_on_server(safety), Shared::Answer_Header_Status_Uid_Suspendido);

    backend.clear_faults();
    // A single failure this time: within one next_resend() the photo still has to arrive and the
    // header has to follow it.
    backend.set_fault(Send_Checklist_Photo_Binary, Fault::fail());
    // The uploads refused in the earlier turns came before any header of this checklist, and left
    // in the journal they could satisfy the order check by themselves.
    backend.clear_journal();
    next_resend();
    EXPECT_TRUE(came_before(Send_Checklist_Photo_Binary, Send_Checklist_Headers));
    EXPECT_EQ(backend.file("p1"), "p1");
    EXPECT_FALSE(header(oil));
}

// A resend is held midway, with a photo of the other checklist bound to fail, when this one is
// closed. Its counters are done before the release, so the failure comes while its header is still
// to go, and must not stop it.
TEST_F(Checklist_Closing, another_checklists_failure_does_not_take_the_header_with_it) {
    Sample::store_photo("p1", first);
    backend.set_fault(Send_Checklist_Row_Photos, Fault::hold());
    backend.set_fault(Send_Checklist_Photo_Binary, Fault::fail().always());
    Data_Tools::Resend_Pending();
    close(safety);
    ASSERT_TRUE(eventually([] { return !counter().is_ending(safety); }));
    await_held();
    backend.release();
    drain();
    EXPECT_EQ(status_on_server(safety), Shared::Answer_Header_Status_Uid_Cerrado);
}

TEST_F(Checklist_Closing, a_suspension_waits_for_its_answers_and_spares_a_job_queued_outside_it) {
    const auto checklist = header(oil).value();
    DAO_CLD_Answer_Header::Delete_Header("CL-4101"); // which leaves this one the last on its turbine
    DO_Pending job;
    job.Description = "Oil leak";
    job.Siteid = checklist.Siteid;
    job.Location = checklist.Location;
    backend.set_fault(PENDING_JOBS_CREATE, Fault::hold());
    // The job shares the checklist's site and location but does not come from one of its rows. The
    // suspension therefore neither waits for it nor deletes it, even though it is held until the
    // end of the test.
    Maximo_Write_Requests_Manager::Create_Pending_Request("job", job, {});
    backend.set_fault(Send_Checklist_Row, Fault::fail());
    answer(first, "OK");
    suspend();
    // The request left is the held job. The answer has failed once by now, which is why the header
    // has not gone.
    ASSERT_TRUE(eventually([] { return Request_Manager::Instance().size() == 1; }));
    EXPECT_EQ(backend.count(Send_Checklist_Headers), 0);

    Data_Tools::Resend_Pending();
    ASSERT_TRUE(eventually([] { return !header(oil); }));
    EXPECT_EQ(answer_on_server(first), "OK");
    // A suspended checklist is not finished, so its header leaves out the date that a closed one
    // carries.
    EXPECT_FALSE(backend.requests(Send_Checklist_Headers).at(0).json()[0].contains("accomplished_date"));
    EXPECT_TRUE(DAO_Pending::Select_Pending_Write_Data_By_PK("job"));
    backend.release();
    drain();
}

TEST_F(Checklist_Closing, the_header_waits_for_a_job_of_its_rows_and_then_for_its_link) {
    backend.set_fault(PENDING_JOBS_CREATE, Fault::hold());
    // Fails once: after the job is released its link is refused, so there is one attempt at the
    // link and still no header. The next resend delivers the link, and the counters sent after it
    // include the job.
    backend.set_fault(Send_Checklist_Row_Pending_Job, Fault::fail());
    raise_job_from(first);
    close();
    await_held();
    EXPECT_FALSE(counter().is_ending(oil));
    backend.release();
    drain();
    EXPECT_EQ(backend.count(Send_Checklist_Row_Pending_Job), 1);
    EXPECT_EQ(backend.count(Send_Checklist_Headers), 0);

    next_resend();
    EXPECT_TRUE(came_before(Send_Checklist_Row_Pending_Jobs, Send_Checklist_Header));
    EXPECT_THAT(backend.requests(Send_Checklist_Header).at(0).json()["pending_jobs_data"], SizeIs(1));
    EXPECT_FALSE(header(oil));
}

TEST_F(Checklist_Closing, a_checklist_without_rows_has_no_counters_to_wait_for) {
    suspend("CL-4104");
    drain();
    EXPECT_THAT(backend.paths(), ElementsAre(Send_Checklist_Headers));
}

TEST_F(Checklist_Closing, a_blue_row_is_unanswered_for_the_checklist_but_not_for_its_title) {
    answer(first, "OK");
    answer(third, "Pendiente", Colour::blue);
    open(oil);
    counter().Send_All_Exiting_Checklist();
    drain();
    // One green, one blue and one untouched row. The title counts each of them once, giving 1
    // unanswered; the checklist counts the blue row as blue and again as unanswered, giving 2.
    EXPECT_THAT(colours_in("checklist_title_counters", "answer_header_uid", oil), ElementsAre(1, 0, 1, 0, 0, 1));
    EXPECT_THAT(colours_in("checklist_counters", "answer_header_uid", oil), ElementsAre(1, 0, 1, 0, 0, 2));
}

TEST_F(Checklist_Closing, the_timer_sends_only_what_has_changed_or_failed) {
    // The first drain and the cleared journal take out what was already under way, such as the
    // sending of an answer just given, so the count covers what the 300 seconds set off.
    const auto next_turn = [&] {
        drain();
        backend.clear_journal();
        device.clock().advance(300s);
        drain();
        return backend.count();
    };
    open(safety);
    counter().Start_Sync_Checklist_Colors_Counter();
    EXPECT_EQ(next_turn(), 0);

    answer(safety + "-1.1", "OK");
    backend.set_fault(Send_Checklist_Group, Fault::fail());
    EXPECT_EQ(next_turn(), 2);
    EXPECT_THAT(backend.requests(Send_Checklist_Group).at(0).json(), SizeIs(1));
    // No answer is given before this turn: the failed counters have to go again because they
    // failed, not because something changed.
    next_turn();
    EXPECT_EQ(colours_in("checklist_title_counters", "answer_group_uid", safety + "-G1").front(), 1);

    answer(safety + "-2.1", "OK");
    counter().Stop_Sync_Checklist_Colors_Counter();
    EXPECT_EQ(next_turn(), 0);
}

TEST_F(Checklist_Closing, an_upload_that_replaces_a_waiting_one_carries_its_counters_too) {
    open(safety);
    device.set_online(false);
    for (const char* code : {"-1.1", "-2.1"}) {
        answer(safety + code, "OK");
        counter().Send_All_Exiting_Checklist();
    }
    reconnect();
    drain();
    // Each answer asked for an upload while offline, and one request goes out on reconnecting. It
    // has to hold the groups of both answers, or the first one's counters would be lost with the
    // upload that was replaced.
    ASSERT_EQ(backend.count(Send_Checklist_Group), 1);
    EXPECT_THAT(backend.requests(Send_Checklist_Group)[0].json(), SizeIs(2));
}

} // namespace
