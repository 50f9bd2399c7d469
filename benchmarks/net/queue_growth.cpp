/*
 * Measures how the time to queue writes offline and send them after reconnecting grows from 1,000
 * to 10,000 requests. Both phases are inside the clock, and all runs share one device, one backend
 * and the single request queue.
 */
#include "core/json/writer.h"
#include "net/queue/request_manager.h"
#include "support/backend/test_backend.h"
#include "support/device/test_device.h"
#include "support/figures.h"

#include <gtest/gtest.h>

namespace {

/// Queues that many writes offline, each third one starting a new chain, and then sends them all.
void queue_and_drain(Test_Device& device, int count) {
    Request_Manager& queue = Request_Manager::Instance();
    QObject owner;
    int answered = 0;

    device.set_online(false);
    QString previous;
    for (int i = 0; i < count; ++i) {
        const Request_Ptr request = make_request("echo", Json::Object().add("row", i).text());
        request->OID = QString::number(i);
        // Requests 0, 1 and 2 form a chain, and 3 starts the next one: 1 waits for 0, and 2 waits
        // for 1.
        if (i % 3 != 0)
            request->wait_for(previous);
        request->expect_text(&owner, [&](const QByteArray&) { ++answered; });
        previous = queue.Create_Request(request);
    }
    device.set_online(true);
    device.clock().advance(6s);

    ASSERT_TRUE(eventually([&] { return queue.All_Request_Done(); }, 600s));
    EXPECT_EQ(answered, count);
    // The queue outlives the run, so finished requests are cleared before the next count is timed.
    queue.ClearCompleted();
}

TEST(Queue, growth) {
    Test_Device device;
    Test_Backend backend;
    const auto time_of = [&](int count) {
        backend.clear_journal();
        return milliseconds_of([&] { queue_and_drain(device, count); });
    };
    time_of(100); // opens the connections

    report("net.queue_growth", median_ratio(5, [&] { return time_of(10'000); }, [&] { return time_of(1'000); }));
}

} // namespace
