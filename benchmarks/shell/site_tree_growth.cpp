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
/// one. Each tree is built from an answer of its own, as each download brings its own texts: copies of one answer would
/// share their texts, and the smaller trees would find them where the first one left them.
double time_to_build_and_choose(int turbines) {
    std::vector<Locations> answers;
    for (int count = 0; count < 10'000 / turbines; ++count)
        answers.push_back(fleet_of(turbines));
    std::vector<Site_Tree> trees;
    const double total = milliseconds_of([&] {
        for (Locations& answer : answers) {
            Site_Tree& tree = trees.emplace_back(std::move(answer), true);
            tree.Toggle_All();
            EXPECT_EQ(tree.shown().front()->children_selected, turbines);
        }
    });
    return total / double(answers.size());
}

TEST(Site_Tree_Growth, figures) {
    const Test_Device device;
    report("shell.tree_growth",
           median_ratio(
               21, [] { return time_to_build_and_choose(10'000); }, [] { return time_to_build_and_choose(1'000); }));
}

} // namespace
