/*
 * Checks when a run can be paused, what stands still meanwhile, and how a run is given up from the
 * pause panel or the return button. A pause is requested in two ways, by the stop button or by the
 * game losing focus, and the helpers try both. The tests read the driver's state and some live UI
 * objects, which must be looked up while the game exists.
 */
#include <gtest/gtest.h>

#include "platform/widgets/Button.h"
#include "support/HeadlessGame.h"
#include "ui/hud/InternalUIController.h"
#include "ui/pause/StopUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

void LeaveAndReturn(GameDriver& game) {
    game.Do("focus off");
    game.Do("focus on");
}

// Calls the button's handler directly, so that the refusal is tested even where the button is
// hidden, as on the home screen.
void ExpectNoPause(GameDriver& game, const char* when) {
    UIRoot().GetInternalUIController()->stopButton->onClick();
    LeaveAndReturn(game);
    EXPECT_FALSE(game.OnScreen("StopUIPanel")) << when;
}

void PlayIntoSecondPass(GameDriver& game) {
    game.WaitForLevel();
    game.TapWhenReady("patternUIToggleRoot/tab1");
    game.StartRun();
    // Pass counts from 0, so this stops in the second pass. The limit of 100 rounds keeps a run
    // that never gets there from looping forever.
    for (int i = 0; i < 100 && game.State()["pass"] == 0; ++i) game.Steer(2);
    while (game.State()["progress"].Number() < 0.35 && game.State()["running"] == true) game.Steer(1);
}

TEST(Pause, HoldsTheRunAndItsClockUntilResumed) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.StartRun();
    game.Steer(3);
    for (const bool byButton : {true, false}) {
        byButton ? game.Tap("stopButton") : LeaveAndReturn(game);
        const Reply depth = game.State()["z"];
        const int duration = UIRoot().GetInternalUIController()->duration;
        game.Wait(3);
        EXPECT_EQ(game.State()["z"], depth);
        EXPECT_EQ(game.State()["songPlaying"], false);
        EXPECT_EQ(UIRoot().GetInternalUIController()->duration, duration);
        // Pausing by the button offers to quit, while pausing by a loss of focus does not.
        EXPECT_EQ(game.IsShown("quitButton"), byButton);

        game.Tap("resumrButton");
        game.Steer(2);
        EXPECT_GT(game.State()["z"].Number(), depth.Number());
        EXPECT_EQ(game.State()["songPlaying"], true);
    }
}

TEST(Pause, IsRefusedUnlessARunIsUnderWay) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.WaitForLevel();
    EXPECT_FALSE(game.IsShown("stopButton"));
    ExpectNoPause(game, "at home");

    game.StartRun();
    game.Steer(4);
    game.LoseRun();
    // The moment of interest is after the fatal fall but before the death panel. With the panel
    // already up, the next check would prove little.
    ASSERT_FALSE(game.OnScreen("DeathUIPanel"));
    ExpectNoPause(game, "after a fatal fall");

    game.TapWhenReady("goNoThanks");
    game.Wait(2);
    game.StartRun();
    while (game.State()["finish"] == false && game.State()["running"] == true) game.Steer(0.5);
    ASSERT_EQ(game.State()["finish"], true);
    ExpectNoPause(game, "past the finish line");
}

TEST(Pause, QuitsOnlyAfterAConfirmation) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.StartRun();
    game.Steer(3);
    // The first quit is declined and the second confirmed, yet a single failure must be reported.
    for (const char* button : {"stopButton", "quitButton", "noButton", "quitButton", "yesButton"})
        game.TapWhenReady(button);
    game.WaitFor("InternalStartPlayUIPanel");
    EXPECT_EQ(game.State()["running"], false);
    const auto failures = game.Events("Level_Fail");
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0]["Type"], 0);
    EXPECT_EQ(failures[0]["Duration"], 4);
}

class GivingUpAnEndlessRun : public testing::TestWithParam<bool> {};

TEST_P(GivingUpAnEndlessRun, SettlesOnceForTwoTaps) {
    HeadlessGame game(GameSetup::Undisturbed().Mastered(3));
    PlayIntoSecondPass(game);
    Button* button = UIRoot().GetInternalUIController()->returnButton;
    if (GetParam()) {
        game.Tap("stopButton");
        game.TapWhenReady("quitButton");
        button = UIRoot().GetStopUIPanel()->yesButton;
    }
    // Both calls come before another frame runs, so the second reaches a run that is already being
    // settled. It must add nothing: one star shown, one level played.
    button->onClick();
    button->onClick();
    game.Wait(4);

    EXPECT_TRUE(game.IsShown("SettlementUIPanel/crownGroup/goSatr"));
    EXPECT_FALSE(game.IsShown("SettlementUIPanel/crownGroup/goSatr#2"));
    EXPECT_EQ(game.State()["running"], false);
    EXPECT_EQ(game.Pref("PlayLevelNumber_"), 1);
    // The first pass was completed and the second left at a progress of at least 0.35, which comes
    // to four stars.
    EXPECT_EQ(game.Pref("EndlessPatternStar_CoffinDanceMeme"), 4);
    EXPECT_EQ(game.Pref("EndlessPatternScore_CoffinDanceMeme"), game.State()["score"]);
    EXPECT_EQ(game.Pref("PlayGameStarSum"), 1);
}

INSTANTIATE_TEST_SUITE_P(Pause, GivingUpAnEndlessRun, testing::Bool(),
                         [](const auto& way) { return way.param ? "ByQuit" : "ByReturn"; });

}  // namespace
}  // namespace qv
