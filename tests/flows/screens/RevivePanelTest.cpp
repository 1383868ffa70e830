/*
 * Loses a run and follows the ways out of the panel that comes up: a free revival, one for a
 * watched video, and declining. Fall brings the game to the panel, and ExpectRunGoesOn checks the
 * way back into the same run. Each test starts its own game, so stored values and events do not
 * mix.
 */
#include <gtest/gtest.h>

#include "support/Playtest.h"

namespace qv {
namespace {

void Fall(GameDriver& game) {
    game.StartRun();
    game.Steer(4);
    game.LoseRun();
    game.WaitFor("DeathUIPanel");
}

// The score is read before the run starts again, so a later score above it shows that the run was
// continued and not begun anew. Exactly one fill of goParentHp may be shown.
void ExpectRunGoesOn(GameDriver& game) {
    game.WaitFor("InternalStartPlayUIPanel");
    EXPECT_FALSE(game.IsShown("musicButton"));
    const int score = game.State()["score"].Int();
    game.StartRun();
    game.Steer(3);
    EXPECT_EQ(game.State()["running"], true);
    EXPECT_GT(game.State()["score"].Int(), score);
    EXPECT_TRUE(game.IsShown("goParentHp/fill"));
    EXPECT_FALSE(game.IsShown("goParentHp/fill#2"));
}

TEST(RevivePanel, IsFreeAndPatientDuringTheGuide) {
    Playtest game;
    Fall(game);
    game.Wait(10);
    EXPECT_FALSE(game.IsShown("goNoThanks"));
    EXPECT_TRUE(game.Events("Ads_Interstitial").empty());
    game.Tap("DeathUIPanel/goGuideButton");
    ExpectRunGoesOn(game);
    EXPECT_EQ(game.Events("Level_Revive").at(0)["ReviveType"], "Free");
}

TEST(RevivePanel, RevivesOnlyForAWatchedVideo) {
    for (const std::string outcome : {"none", "fail", "skip"}) {
        SCOPED_TRACE(outcome);
        GameSetup setup = GameSetup::Undisturbed();
        setup.ads = outcome;
        Playtest game(setup);
        Fall(game);
        game.TapWhenReady("DeathUIPanel/continueButton");
        // Only the lack of a video brings the tips; a failed or skipped one does not. None of the
        // three revives, so the countdown runs out.
        EXPECT_EQ(game.IsShown("goContinueTips"), outcome == "none");
        game.WaitUntil([&] { return game.IsShown("goNoThanks"); }, "the countdown's end");
        EXPECT_EQ(game.Text("countdownText"), "0");

        // The offer still stands.
        game.Do("ads ready");
        game.Wait(70);
        game.Tap("DeathUIPanel/continueButton");
        ExpectRunGoesOn(game);
        const auto revives = game.Events("Level_Revive");
        ASSERT_EQ(revives.size(), 1);
        EXPECT_EQ(revives[0]["ReviveType"], "Ads");
    }
}

TEST(RevivePanel, DecliningReportsTheFailureAndGoesHome) {
    Playtest game(GameSetup::Undisturbed());
    Fall(game);
    // goNoThanks is hidden at first, so the tap after this has to wait for it to appear.
    EXPECT_FALSE(game.IsShown("goNoThanks"));
    game.TapWhenReady("DeathUIPanel/goNoThanks");
    game.WaitFor("InternalStartPlayUIPanel");
    const auto failures = game.Events("Level_Fail");
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0]["Type"], 1);
    EXPECT_EQ(failures[0]["Energy"], 0);
    EXPECT_EQ(game.State()["score"], 0);
    EXPECT_TRUE(game.Pref("PlayLevelNumber_").IsNull());
}

TEST(RevivePanel, DecliningAfterAnEndlessPassSettlesTheRun) {
    Playtest game(GameSetup::Undisturbed().Mastered(3));
    game.WaitForLevel();
    game.TapWhenReady("patternUIToggleRoot/tab1");
    game.StartRun();
    // Stops at the first pass; the limit of 100 rounds keeps a run that never passes from looping
    // forever.
    for (int i = 0; i < 100 && game.State()["pass"] == 0; ++i) game.Steer(2);
    game.LoseRun();
    game.TapWhenReady("DeathUIPanel/goNoThanks");

    game.WaitFor("SettlementUIPanel");
    EXPECT_TRUE(game.Events("Level_Fail").empty());
    EXPECT_GE(game.Pref("EndlessPatternStar_CoffinDanceMeme").Int(), 3);
    EXPECT_EQ(game.Pref("PlayLevelNumber_"), 1);
    game.TapWhenReady("SettlementUIPanel/noThanksButton");
    EXPECT_GE(game.Pref("PlayerGold").Int(), 300);
}

}  // namespace
}  // namespace qv
