#include "core/modules.h"
#include "queue_fixture.h"

namespace {

using Request_Order = Queue_Fixture;

TEST_F(Request_Order, an_object_written_twice_offline_goes_once_with_its_last_body_and_then_its_child) {
    device.set_online(false);
    const QString parent = send("first", "row-7");
    send("child", {}, {parent});
    // The second write takes the place of the first under the same ID, so the child's reference to
    // its parent still holds.
    EXPECT_EQ(send("second", "row-7"), parent);

    device.set_online(true);
    // The delay after the connection returns is 6 s: at 5999 ms the request must still be without
    // a token, and 1 ms later it may go.
    device.clock().advance(5999ms);
    EXPECT_TRUE(queue().find(parent)->ApiToken.isNull()) << "sent before the delay was over";
    device.clock().advance(1ms);

    ASSERT_TRUE(drained());
    EXPECT_THAT(received(), ElementsAre("second", "child"));
    EXPECT_THAT(outcomes, ElementsAre("second", "child"));
}

TEST_F(Request_Order, nothing_goes_once_the_sign_in_has_expired) {
    // True stands for an expired sign-in here. Offline the check gives false and the first request
    // is queued; after the reconnection it gives true and sending stops.
    Modules::Instance().add(Sign_In_Check{[] { return ConnectionManager::Connected(); }});
    device.set_online(false);
    const QString kept = send("written offline");

    reconnect();

    // A refused request gets an empty ID and is not queued, while the one written offline is kept
    // and not dropped.
    EXPECT_EQ(send("written online"), "");
    EXPECT_EQ(queue().size(), 1);
    EXPECT_EQ(queue().find(kept)->Status, Request_Status::Waiting);
    EXPECT_THAT(received(), IsEmpty());
}

TEST_F(Request_Order, only_the_last_write_follows_the_one_in_flight) {
    backend.set_fault("echo", Fault::hold());
    const QString first = send("first", "row-7");
    ASSERT_TRUE(server_holds(1));

    // What is already in flight cannot be replaced, so "second" gets an ID of its own; "third"
    // then replaces it, and "second" is never sent.
    EXPECT_NE(send("second", "row-7"), first);
    send("third", "row-7");
    // A blank signature ties nothing together: both of these are answered while "first" is still
    // held, and they are the two outcomes skipped below.
    send("other", " ");
    send("another", " ");
    ASSERT_TRUE(answered(2));
    backend.release();

    ASSERT_TRUE(drained());
    EXPECT_THAT(outcomes.mid(2), ElementsAre("first", "third"));
}

TEST_F(Request_Order, a_replacement_keeps_its_own_kind_and_waits_for_the_blockers_of_both) {
    // Changes its body when "new file" ends, so "re-keyed" at the server proves that the
    // replacement's own override ran.
    struct Rekeyed : WebRequest {
        using WebRequest::WebRequest;
        bool Unlock(const WebRequest& finished, const Answer& answer, bool ended) override {
            if (finished.ID == "new file")
                JSON = R"({"name":"re-keyed"})";
            return WebRequest::Unlock(finished, answer, ended);
        }
    };
    const QString id = send("old relation", "signature", {"old file"});
    const Request_Ptr replacement = named<Rekeyed>("new relation", "signature", {"new file"});
    replacement->Timeout = 5s;

    EXPECT_EQ(queue().Create_Request(replacement), id);
    EXPECT_EQ(queue().find(id)->Timeout, 5s);
    // The newer blocker ends first. In the second round the request must still be blocked, because
    // the replacement has also taken over the wait for "old file".
    for (const QString file : {"new file", "old file"}) {
        EXPECT_EQ(queue().find(id)->Status, Request_Status::Blocked);
        const Request_Ptr upload = named(file);
        // Set by hand, to match the ID that the blocked request has been waiting for since before
        // this upload existed.
        upload->ID = file;
        queue().Create_Request(upload);
        ASSERT_TRUE(eventually([&] { return outcomes.contains(file); }));
    }

    ASSERT_TRUE(drained());
    EXPECT_THAT(received(), ElementsAre("new file", "old file", "re-keyed"));
}

TEST_F(Request_Order, those_behind_a_failed_request_wait_for_its_next_attempt) {
    backend.set_fault("echo", Fault::fail());
    const Request_Ptr first = named("first", "row-7");
    const QString id = queue().Create_Request(first);
    send("newer", "row-7");
    ASSERT_TRUE(answered(1));
    // The failed request has left the queue; the one left is "newer", which does not overtake it.
    EXPECT_EQ(queue().size(), 1);

    // Handing in the same object again keeps its ID, and "newer" follows once this attempt
    // succeeds.
    EXPECT_EQ(queue().Create_Request(first), id);

    ASSERT_TRUE(drained());
    EXPECT_THAT(outcomes, ElementsAre("first failed", "first", "newer"));
}

TEST_F(Request_Order, deleting_goes_one_level_and_removing_a_chain_all_the_way) {
    const QString in_flight = send("in flight");
    EXPECT_FALSE(queue().Try_Delete_Request(in_flight).deleted);

    const QString header = send("header", {}, {in_flight});
    const QString row = send("row", {}, {header});
    const QString photo = send("photo", {}, {row});
    const QString file = send("file", {}, {photo});
    send("next file", {}, {photo, file});

    const auto [deleted, dependants] = queue().Try_Delete_Request(header);
    ASSERT_TRUE(deleted);
    // Only "row" waits directly for "header"; "photo" and those behind it stay queued.
    ASSERT_EQ(dependants.size(), 1u);
    EXPECT_EQ(dependants[0]->ID, row);
    EXPECT_TRUE(queue().Exist_Id_Request_Dict(photo));

    // Five requests are left before this call. "row" goes, together with "photo", "file" and "next
    // file"; the last waits for two of them but is counted once. Only "in flight" remains.
    EXPECT_EQ(queue().Remove_Blocked_Request(*dependants[0]).size(), 3u);
    EXPECT_EQ(queue().size(), 1);
}

TEST_F(Request_Order, a_request_that_came_too_late_to_be_released_goes_when_the_overdue_do) {
    struct Inconclusive : WebRequest {
        using WebRequest::WebRequest;
        bool releases_dependants(const Answer&) const override { return false; }
    };
    // The two failures fall on "a" and "b"; of these only "b" counts as complete in spite of it.
    backend.set_fault("echo", Fault::fail().times(2));
    const QString failed = send("a");
    const Request_Ptr optional = named("b");
    optional->completes_on_failure = true;
    queue().Create_Request(optional);
    ASSERT_TRUE(drained());
    const QString succeeded = send("c");
    const QString inconclusive = queue().Create_Request(named<Inconclusive>("d"));
    send("after inconclusive", {}, {inconclusive});
    ASSERT_TRUE(answered(4));
    // These three name blockers that have already ended, so no later answer will release them;
    // release_overdue() has to judge each by how its blocker ended.
    send("after failure", {}, {failed});
    send("after optional", {}, {optional->ID});
    send("after success", {}, {succeeded});

    queue().release_overdue();
    device.clock().advance(6s);

    ASSERT_TRUE(answered(6));
    // The first four outcomes belong to "a" to "d". Those behind the plain failure and the
    // inconclusive answer stay blocked.
    EXPECT_THAT(outcomes.mid(4), testing::UnorderedElementsAre("after optional", "after success"));
    ASSERT_EQ(queue().size(), 2);
    for (const Request_Ptr& request : queue().Requests_Dict())
        EXPECT_EQ(request->Status, Request_Status::Blocked);
}

TEST_F(Request_Order, the_queue_is_announced_empty_only_after_the_last_callback) {
    QObject::connect(&queue(), &Request_Manager::emptied, &owner, [&] { outcomes << "emptied"; });
    const Request_Ptr first = named("first");
    // Takes the place of the usual callback, so "first" leaves no outcome. It queues "second" at
    // the moment when the queue would otherwise be empty, and a premature signal would show up as
    // an extra "emptied".
    first->expect_text(&owner, [&](const QByteArray&) { send("second"); });
    queue().Create_Request(first);

    ASSERT_TRUE(answered(2));
    EXPECT_THAT(outcomes, ElementsAre("second", "emptied"));
}

TEST_F(Request_Order, a_report_of_the_connection_is_ignored_while_paused_and_caught_up_on_resume) {
    device.set_online(false);
    const QString id = send("waiting");
    emit device.lifecycle().paused();
    reconnect();
    EXPECT_EQ(queue().find(id)->Status, Request_Status::Waiting);

    // No new report of the connection follows the resume, so the queue has to find out by itself
    // that it is online; the 6 s are counted from here.
    emit device.lifecycle().resumed();
    device.clock().advance(6s);

    ASSERT_TRUE(drained());
    EXPECT_THAT(received(), ElementsAre("waiting"));
}

} // namespace
