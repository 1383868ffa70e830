/*
 * Answers the rating panel in three ways, each in a fresh game, and checks that it closes, that
 * the answer is remembered and reported once, and that gold comes only with the last answer.
 */
#include <gtest/gtest.h>

#include "support/Playtest.h"

namespace qv {
namespace {

struct Answer {
    std::vector<std::string> taps;
    int reportedStars;
    int gold;
};

TEST(RateUs, AsksOnceAndRewardsOnlyAReview) {
    // Each row holds the taps, then the StarNum and the gold expected: star3 reports 3 and pays 0,
    // star4 reports 4 and pays 1000.
    const Answer answers[] = {
        {{"notNowButton"}, 0, 0}, {{"star3", "submitButton"}, 3, 0}, {{"star4", "submitButton", "getButton"}, 4, 1000}};
    for (const auto& [taps, reportedStars, gold] : answers) {
        SCOPED_TRACE(taps.front());
        Playtest game(
            GameSetup::Undisturbed().With("RateUsNumber_", 0).With("PlayLevelNumber_", 3).With("PlayerGold", 0));
        game.WaitFor("RateUsUIPanel");
        for (const std::string& name : taps) game.TapWhenReady("RateUsUIPanel/" + name);
        EXPECT_FALSE(game.OnScreen("RateUsUIPanel"));
        EXPECT_EQ(game.Pref("RateUsNumber_"), 1);
        EXPECT_EQ(game.Pref("PlayerGold"), gold);
        const auto closings = game.Events("Rate_Us_Close");
        ASSERT_EQ(closings.size(), 1u);
        EXPECT_EQ(closings[0]["StarNum"], reportedStars);
    }
}

}  // namespace
}  // namespace qv
