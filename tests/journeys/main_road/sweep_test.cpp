#include "journeys/main_road/sweep.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

/// A play whose send never came tried nothing: the point is played again, and fails only if its send never comes, or
/// if a play without it was not sound.
TEST(Spoilt_Play, a_point_whose_send_did_not_come_is_played_again) {
    const Losses sound;
    Losses lost;
    lost.lost["answers"] = {"CL-1"};
    Losses other;
    other.lost["photos"] = {"P-1"};
    struct Case {
        const char* what;
        std::vector<Spoilt_Play> plays;
        int played;
        Losses verdict;
        bool fails;
    };
    const Case cases[] = {
        {"struck at once", {{true, lost}}, 1, lost, false},
        {"struck the second time", {{false, sound}, {true, lost}}, 2, lost, false},
        {"struck the third time", {{false, sound}, {false, sound}, {true, other}}, 3, other, false},
        {"a play without it lost something", {{false, other}, {true, lost}}, 1, other, true},
        {"never struck", {{false, sound}, {false, sound}, {false, sound}, {true, lost}}, 3, sound, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int played = 0;
        Losses verdict;
        const auto play = [&] { verdict = played_until_struck([&] { return c.plays.at(played++); }); };
        if (c.fails)
            EXPECT_NONFATAL_FAILURE(play(), "");
        else
            play();
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(verdict.lost, c.verdict.lost);
    }
}

} // namespace
