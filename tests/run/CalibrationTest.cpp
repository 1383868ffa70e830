/*
 * Checks the delay calibration screen: where a tap puts its mark, how the buttons step the delay,
 * and how a saved delay carries over into the run. Each test opens the screen through its loader,
 * over a game that has not started yet, and works it by touch or by direct calls.
 */
#include <gtest/gtest.h>

#include "run/calibration/MusicSettings.h"
#include "run/calibration/MusicSettingsLoader.h"
#include "support/RunGame.h"

namespace qv {
namespace {

class Calibration : public testing::Test {
protected:
    MusicSettings& Open() {
        MusicSettingsLoader::Instance().ShowMusicSetting();
        game.Wait(0.01);
        return *MusicSettingsLoader::Instance().view->Get<MusicSettings>();
    }

    RunGame game{TestTrack().Pads(10, 20).Finish(25)};
};

TEST_F(Calibration, ATapMarksTheDelayThatWouldMakeUpForIt) {
    MusicSettings& screen = Open();
    const auto tap = [&] {
        game.Do("down 200 600");
        game.Do("up");
        game.Wait(0.05);
    };
    game.Wait(2.5);
    tap();
    EXPECT_FALSE(screen.AnchorsLine->IsActive());

    // The bell of the second round is at 4 seconds, and is heard 0.16 late.
    game.Wait(4.16 - 2.55);
    tap();
    EXPECT_TRUE(screen.AnchorsLine->IsActive());
    // The tap is 0.16 late and the screen opens on a delay of -0.16, so the mark must meet the
    // control.
    EXPECT_NEAR(screen.AnchorsLine->AnchorMin().y, screen.CtrlNode->AnchorMin().y, 0.025);
}

TEST_F(Calibration, StepsThroughAnExactZeroAndStopsAtOneSecond) {
    MusicSettings& screen = Open();
    // Sixteen steps of 0.01 up from -0.16. The sum must be exactly zero, or rounding could show as
    // "-0.00".
    for (int step = 0; step < 16; ++step) game.Tap("plusButton");
    EXPECT_EQ(game.Text("CurDelayText"), "0.00");
    EXPECT_EQ(screen.CurDelayTime, 0);
    for (int step = 0; step < 110; ++step) screen.Reduce();
    EXPECT_EQ(game.Text("CurDelayText"), "-1.00");

    game.Tap("MusicSettings/backButton");
    EXPECT_FALSE(game.OnScreen("MusicSettings"));
    EXPECT_EQ(game.Pref("User_Delay_Time"), -1.0);
    // A delay of one second moves the start back by one second of travel.
    EXPECT_EQ(game.Depth(), -TestTrack::kSpeed);
    game.StartRun();
    EXPECT_LT(game.WorstSyncErrorTo(22), 0.004);
    // The pads at 10, 15 and 20.
    EXPECT_EQ(game.State()["combo"], 3);
}

}  // namespace
}  // namespace qv
