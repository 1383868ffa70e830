/*
 * Plays a fresh install from the steering demo through the guide song, the settlement and the skin
 * panel to the second song, then relaunches to check what was stored. It is one long session, so
 * each step starts from the screen that the former one left.
 */
#include <gmock/gmock.h>

#include "support/Playtest.h"

namespace qv {
namespace {

TEST(FirstLaunch, LeadsFromTheOverlayThroughTheGuideSongToTheNext) {
    Playtest game;
    game.WaitForLevel();
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("goGuide/steeringDemo"));
    EXPECT_EQ(game.Try("tap InternalStartPlayUIPanel/playButton")["ok"], false);
    for (const char* hidden :
         {"TokensUIPanel", "musicButton", "shopButton", "setButton", "playVideoButton", "stopButton"}) {
        EXPECT_FALSE(game.IsShown(hidden)) << hidden;
    }

    game.StartRun();
    game.Steer(5);
    EXPECT_FALSE(game.IsShown("returnButton"));
    game.Steer(200);
    game.WaitFor("SettlementUIPanel");
    // The stored gold must exceed this figure by 300 to 400 once noThanksButton has been tapped.
    const int coins = game.State()["coin"].Int();
    const auto victories = game.Events("Level_Victory");
    ASSERT_EQ(victories.size(), 1);
    EXPECT_EQ(victories[0]["Star"], 3);
    EXPECT_EQ(victories[0]["IsFirst"], true);

    game.TapWhenReady("SettlementUIPanel/noThanksButton");
    EXPECT_THAT(game.Pref("PlayerGold").Int() - coins, testing::AllOf(testing::Ge(300), testing::Le(400)));
    // Try reports a failed tap instead of failing the test, so both buttons can be tried on each
    // poll, whichever of them is up.
    game.WaitUntil(
        [&] {
            game.Try("tap NewSkinUIPanel/noThanks");
            game.Try("tap NewSkinUIPanel/nextLevelButton");
            return game.State()["song"] == "SunbeamNap" && game.OnScreen("InternalStartPlayUIPanel");
        },
        "the second song");

    game.Relaunch();
    game.WaitForLevel();
    EXPECT_EQ(game.State()["song"], "SunbeamNap");
    EXPECT_FALSE(game.IsShown("goGuide/steeringDemo"));
    EXPECT_EQ(game.Pref("PlayLevelNumber_"), 1);
    EXPECT_EQ(game.Pref("NormalPatternStar_CoffinDanceMeme"), 3);
    EXPECT_EQ(game.Pref("MaxScore_CoffinDanceMeme"), victories[0]["Scores"]);
    EXPECT_EQ(game.Text("coinsText"), game.Pref("PlayerGold").Json());
}

}  // namespace
}  // namespace qv
