#include "support/figures.h"
#include "support/real_start.h"

namespace {

TEST(Idle, on_the_home_screen) {
    Downloaded_Fleet fleet("demo");
    fleet.hand_over(true);
    const auto requests_before = fleet.backend.paths().size();
    Real_Start application(fleet);
    ASSERT_TRUE(application.runs_for(10s)); // the downloads that follow a login
    ASSERT_GT(fleet.backend.paths().size(), requests_before) << "it is not online";

    // One span of a whole minute, which takes in a turn of the resend loop; the median of shorter ones would drop it.
    const double before = application.processor_ms();
    const double span = milliseconds_of([&] { EXPECT_TRUE(application.runs_for(60s)); });
    report("idle.cpu_percent", 100 * (application.processor_ms() - before) / span);
}

} // namespace
