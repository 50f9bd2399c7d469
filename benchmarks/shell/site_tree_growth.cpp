#include "modules/assets/sites/site_tree.h"
#include "support/device/test_device.h"
#include "support/figures.h"

#include <random>

namespace {

/// Wind farms of 25 turbines, ten to a site, in no order.
Locations fleet_of(int turbines) {
    Locations machines;
    for (int number = 0; number < turbines; ++number) {
        const QString site = QString("S%1").arg(number / 250);
        const QString farm = QString("P%1").arg(number / 25);
        const QString name = QString("T-%1").arg(number % 25);
        machines.push_back({"WIND", site, "Zona " + site, farm + '.' + name, name, "0", "Parque " + farm});
    }
    std::ranges::shuffle(machines, std::mt19937(1));
    return machines;
}

/// The mean over as many trees as make up 10,000 turbines: a shorter run would escape the interruptions of a longer
/// one.
double time_to_build_and_choose(const Locations& machines) {
    std::vector<Locations> answers(10'000 / machines.size(), machines);
    std::vector<Site_Tree> trees;
    const double total = milliseconds_of([&] {
        for (Locations& answer : answers) {
            Site_Tree& tree = trees.emplace_back(std::move(answer), true);
            tree.Toggle_All();
            EXPECT_EQ(tree.shown().front()->children_selected, int(machines.size()));
        }
    });
    return total / double(answers.size());
}

TEST(Site_Tree_Growth, figures) {
    const Test_Device device;
    const Locations many = fleet_of(10'000);
    const Locations few = fleet_of(1'000);
    report("shell.tree_growth",
           median_ratio(
               21, [&] { return time_to_build_and_choose(many); }, [&] { return time_to_build_and_choose(few); }));
}

} // namespace
