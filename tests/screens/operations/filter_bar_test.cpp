/*
 * Checks the filter bar's badge through calls on one bar, each starting from the state the last
 * one left.
 */
#include "screens/operations/filters/gh_filter_oc.h"
#include "support/db/test_database.h"

#include <gtest/gtest.h>

namespace {

using OC_Filter_Bar = Database_Test;

TEST_F(OC_Filter_Bar, its_badge_follows_the_side_menu_only_while_some_report_needs_the_technician) {
    GH_Filter_OC bar;
    bar.Disable_Enable_Img_Ball(true, 0);
    EXPECT_FALSE(bar.txt_Ball.visible());

    bar.Disable_Enable_Img_Ball(true, 2);
    EXPECT_TRUE(bar.txt_Ball.visible());
    EXPECT_EQ(bar.txt_Ball.text(), "2");

    bar.Disable_Enable_Img_Ball(false, 0);
    EXPECT_TRUE(bar.txt_Ball.visible()) << "a count of 0 changes nothing";
    // With a count above 0 the flag decides, so false hides the badge.
    bar.Disable_Enable_Img_Ball(false, 1);
    EXPECT_FALSE(bar.txt_Ball.visible());
}

} // namespace
