/*
 * Checks the minute loop that sends unsent work again, by counting the calls of a registered
 * sender while the test moves the clock.
 */
#include "sync/resend_loop.h"

#include "net/login/tools_mfa.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "support/sync/download_test.h"

namespace {

struct Resending : Download_Test {
    Resending() : Download_Test({}) {
        Modules::Instance().add(Unsent_Work{Shared::modules::CLD, [this](Send_Occasion) { ++resends; }});
        Resend_Loop::Instance().Start_Sync_Pending_Send();
    }

    static bool drained() {
        return eventually([] { return Request_Manager::Instance().All_Request_Done(); });
    }

    int resends = 0;
};

TEST_F(Resending, happens_once_a_minute_until_the_return_to_the_login) {
    // A second start must not add a second loop: within 179 s there are two calls, at 60 and 120
    // s, not four.
    Resend_Loop::Instance().Start_Sync_Pending_Send();
    device.clock().advance(179s);
    EXPECT_EQ(resends, 2);

    Tools_MFA::Reset_To_Login();
    device.clock().advance(10min);
    EXPECT_EQ(resends, 2);
}

TEST_F(Resending, waits_for_an_idle_queue_and_meanwhile_releases_what_is_overdue) {
    const QString parent = Request_Manager::Instance().Create_Request(make_request("echo", "{}"));
    ASSERT_TRUE(drained());
    const Request_Ptr child = make_request("echo", "{}");
    // The parent has finished already, so its end can no longer release the child.
    child->wait_for(parent);
    Request_Manager::Instance().Create_Request(child);

    device.clock().advance(66s);
    ASSERT_TRUE(drained());
    EXPECT_EQ(backend.count("echo"), 2);
    EXPECT_EQ(resends, 0);

    // 66 s and 54 s make 120 s, the second round, and this time the queue is idle.
    device.clock().advance(54s);
    EXPECT_EQ(resends, 1);
}

} // namespace
