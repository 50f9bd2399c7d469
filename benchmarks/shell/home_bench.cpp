/*
 * Times the start of the application, and compares opening Home with a fleet of 500 turbines and
 * with one of 26.
 */
#include "core/app_config.h"
#include "support/figures.h"
#include "support/real_start.h"

#include <ctime>

namespace {

/// In processor time: the two fleets cannot take turns, and the load of the machine changes between them.
double opening_home(const QString& fleet, int turbines) {
    Downloaded_Fleet downloaded(fleet);
    EXPECT_EQ(downloaded.turbines(), turbines);
    return median_of(31, [&] {
        const std::clock_t before = std::clock();
        downloaded.open(App_Config::BV_Home);
        // Left in clock ticks, as the quotient of two such values has no unit.
        return double(std::clock() - before);
    });
}

TEST(Home, from_the_start_of_the_process) {
    Downloaded_Fleet fleet("large");
    ASSERT_EQ(fleet.turbines(), 500);
    fleet.hand_over(false);
    report("shell.start_ms", median_of(7, [&] {
               // Declared outside the timed work, so closing the application does not count.
               std::optional<Real_Start> application;
               return milliseconds_of([&] { application.emplace(fleet); });
           }));
}

TEST(Home, with_the_large_fleet_over_the_demo) {
    const double demo = opening_home("demo", 26);
    report("shell.home_growth", opening_home("large", 500) / demo);
}

} // namespace
