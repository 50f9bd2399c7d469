/*
 * Checks the figure of the first download: the whole percentage less one, never below 0, so 1 of
 * 27 (3.7) shows 2 and 27 of 27 shows 99.
 */
#include "screens/sync/first_download/gh_animation_download.h"

#include <gtest/gtest.h>

namespace {

TEST(First_Download_Panel, its_figure_is_exact_and_leaves_the_last_point) {
    struct Case {
        int completed, total, shown;
    };
    // 1 of 200 is under one percent and stays at 0, and a total of 0 gives 0 instead of a division
    // by zero.
    for (const auto [completed, total, shown] :
         {Case{1, 27, 2}, Case{27, 27, 99}, Case{53, 100, 52}, Case{59, 100, 58}, Case{1, 200, 0}, Case{0, 0, 0}})
        EXPECT_EQ(GH_Animation_Download::percentage(completed, total), shown) << completed << " of " << total;
}

} // namespace
