/*
 * Wins songs and follows the cat they earn, from a stored step count through the prize panel to
 * the stored unlock and, in one test, the track. WinSong plays to the settlement screen and
 * declines its offer, after which Press works the buttons of the prize panel. ExpectNextSong then
 * proves that the game moved on and the panel is gone. Results are read from the screen and from
 * the stored preferences, so the names of both are part of what is tested.
 */
#include <gtest/gtest.h>

#include "support/CatOnTrack.h"
#include "support/HeadlessGame.h"
#include "support/Playtest.h"

namespace qv {
namespace {

// Cat 4 is the first that is earned by playing, and cat 8 the last.
GameSetup WithSteps(int steps) { return GameSetup::Undisturbed().With("RoleProgress_4", steps); }

void WinSong(GameDriver& game) {
    game.StartRun();
    game.Steer(200);
    game.TapWhenReady("SettlementUIPanel/noThanksButton");
}

void Press(GameDriver& game, const std::string& button) {
    game.TapWhenReady("NewSkinUIPanel/" + button);
    game.Wait(2);
}

void ExpectNextSong(GameDriver& game) {
    game.WaitUntil([&] { return game.State()["song"] == "SunbeamNap"; }, "the next song");
    game.WaitForLevel();
    EXPECT_FALSE(game.OnScreen("NewSkinUIPanel"));
}

TEST(EarnedCat, FillsBySongsAndVideosAndThenJoinsThePlayer) {
    HeadlessGame game(WithSteps(3));
    WinSong(game);
    game.WaitFor("NewSkinUIPanel");
    // Five steps fill the bar: the three stored and one for the song make 4/5, or 80%, and the
    // video below adds the fifth.
    EXPECT_EQ(game.Text("roleProgressText"), "80%");
    EXPECT_FALSE(game.IsShown("NewSkinUIPanel/goSkill"));
    Press(game, "adButton");
    EXPECT_EQ(game.Text("roleProgressText"), "100%");
    EXPECT_FALSE(game.IsShown("nextLevelButton"));
    // A full bar grants nothing by itself; the unlock is stored after unLock is pressed.
    EXPECT_TRUE(game.Pref("RoleUnlock_4").IsNull());

    Press(game, "unLock");
    ExpectNextSong(game);
    EXPECT_EQ(game.Pref("RoleUnlock_4"), 1);
    EXPECT_EQ(CatOnTrack(), "4");
}

TEST(EarnedCat, TakesOneVideoStepForEachSong) {
    Playtest game(GameSetup::Undisturbed().With("RoleUnlock_4", 1));
    WinSong(game);
    Press(game, "adButton");
    EXPECT_EQ(game.Text("NewSkinUIPanel/goSkill"), "Gold +5%");
    EXPECT_FALSE(game.IsShown("NewSkinUIPanel/adButton"));
    Press(game, "nextLevelButton");
    ExpectNextSong(game);
    // With cat 4 owned the steps go to cat 8: one for the song and one for the video make 2.
    EXPECT_EQ(game.Pref("RoleProgress_8"), 2);
}

class EarnedCatWithoutAVideo : public testing::TestWithParam<std::string> {};

TEST_P(EarnedCatWithoutAVideo, StaysAsItWas) {
    // The song lifts 0 steps to 1, where adButton asks for a video, and 4 to 5, where unLock does.
    // A failed or skipped video must leave the button up and the song's step counted, and the
    // notice belongs to "none" alone.
    for (const auto& [steps, button, notice] : {std::tuple(0, "adButton", "goTapAd"), {4, "unLock", "goTapUnLock"}}) {
        GameSetup setup = WithSteps(steps);
        setup.ads = GetParam();
        Playtest game(setup);
        WinSong(game);
        Press(game, button);
        EXPECT_EQ(game.IsShown(notice), GetParam() == "none");
        EXPECT_TRUE(game.IsShown(std::string("NewSkinUIPanel/") + button));
        EXPECT_EQ(game.Pref("RoleProgress_4"), steps + 1);
        EXPECT_TRUE(game.Pref("RoleUnlock_4").IsNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Outcome, EarnedCatWithoutAVideo, testing::Values("none", "fail", "skip"));

TEST(EarnedCat, WaitsInTheShopWhenDeclined) {
    Playtest game(WithSteps(4));
    WinSong(game);
    Press(game, "noThanks");
    ExpectNextSong(game);
    EXPECT_EQ(game.Pref("RoleUnlockRedPoint_"), 1);

    game.TapWhenReady("shopButton");
    game.TapWhenReady("RoleItem#4/adButton");
    game.Wait(2);
    EXPECT_EQ(game.Pref("SetSelectedRole_id"), "4");
}

TEST(EarnedCat, DoesNotDisplaceTheCatOnTrial) {
    Playtest game(WithSteps(4).With("NewRoleOnTrialData_", 1).With("SetSelectedRole_id", "12"));
    WinSong(game);
    Press(game, "unLock");
    EXPECT_EQ(game.Pref("RoleUnlock_4"), 1);
    EXPECT_EQ(game.Pref("SetSelectedRole_id"), "12");
}

TEST(EarnedCat, IsPassedOverWhenAllAreOwned) {
    Playtest game(GameSetup::Undisturbed().With("RoleUnlock_4", 1).With("RoleUnlock_8", 1));
    WinSong(game);
    ExpectNextSong(game);
}

}  // namespace
}  // namespace qv
