#include <gtest/gtest.h>

#include "run/map/GameMap.h"
#include "support/RunGame.h"

namespace qv {
namespace {

// The game promises 15 ms. Nothing here should come near that, so a frame lost anywhere shows.
constexpr double kTolerance = 0.004;
constexpr float kFinish = 150;

TestTrack VariedTrack() {
    TestTrack track;
    track.Pads(10, 25).Hold(30, 7).Pads(42, 52).Stretch2D(57).Pads(122, 142).Finish(kFinish);
    return track;
}

// For each calibrated delay.
class SongSync : public testing::TestWithParam<float> {
protected:
    void ReviveAndGoOn() {
        game.Revive();
        game.StartRun();
    }

    RunGame game{VariedTrack(), GameSetup::Undisturbed().With("User_Delay_Time", GetParam())};
};

TEST_P(SongSync, HoldsThroughAllThreeEndlessPasses) {
    game.run().SetIfiniteMode(true);
    game.StartRun();
    const int hearts = game.run().hp;
    EXPECT_LT(game.WorstSyncErrorTo(1000), kTolerance);
    EXPECT_EQ(game.run().hp, hearts);
    EXPECT_EQ(game.State()["pass"], 2);
    EXPECT_EQ(game.State()["pitch"], 1.2);
    EXPECT_TRUE(game.OnScreen("SettlementUIPanel"));
}

TEST_P(SongSync, HoldsAfterPausesAndStalls) {
    game.StartRun();
    // Before the song begins, in 3D, inside a portal and in 2D.
    for (const float depth : {3, 21, 64, 90}) {
        SCOPED_TRACE(depth);
        game.SteerTo(depth);
        game.Do("focus off");
        game.Do("focus on");
        game.Wait(1.3);
        EXPECT_EQ(game.State()["songPlaying"], false);
        game.Tap("resumrButton");
        game.Do("frame 0.25");
        game.Tap("stopButton");
        game.Do("frame 0.019");
        game.Tap("resumrButton");
        EXPECT_LT(game.WorstSyncErrorTo(depth + 16), kTolerance);
    }
    EXPECT_EQ(game.run().doubleHitNumber, game.run().perfectNUmber);
}

TEST_P(SongSync, HoldsAfterARevive) {
    game.StartRun();
    // On the start pad, a pad, and the end of a hold.
    for (const float depth : {0, 16, 38}) {
        SCOPED_TRACE(depth);
        game.SteerTo(depth);
        game.Fall();
        ReviveAndGoOn();
        EXPECT_LT(game.Depth(), depth + 1);
        EXPECT_LT(game.WorstSyncErrorTo(depth + 13), kTolerance);
    }
}

TEST_P(SongSync, HoldsAfterRevivesBetweenEndlessPasses) {
    game.run().SetIfiniteMode(true);
    game.StartRun();
    const float pass = game.run().map->PassLength();

    // The next start pad is missed, and by then the pass has changed: the revive is on the old finish.
    game.SteerTo(kFinish + 1);
    game.Fall();
    ReviveAndGoOn();
    EXPECT_NEAR(game.Depth(), kFinish, 0.5);
    EXPECT_LT(game.WorstSyncErrorTo(pass + 30), kTolerance);

    game.SteerTo(2 * pass + 1);
    game.Fall();
    ReviveAndGoOn();
    EXPECT_LT(game.WorstSyncErrorTo(1000), kTolerance);
    EXPECT_TRUE(game.OnScreen("SettlementUIPanel"));
}

INSTANTIATE_TEST_SUITE_P(, SongSync, testing::Values(-0.3f, -0.16f, 0.f, 0.3f));

TEST(SongStart, AQuitBeforeTheSongBeginsCancelsIt) {
    RunGame game(VariedTrack());
    game.StartRun();
    game.SteerTo(2, 2);
    game.Tap("stopButton");
    game.Tap("quitButton");
    game.TapWhenReady("yesButton");
    game.WaitFor("InternalStartPlayUIPanel");
    game.Wait(2);
    EXPECT_EQ(game.State()["songPlaying"], false);
    EXPECT_EQ(game.State()["running"], false);

    // Nor does the next attempt remember where the finger was.
    game.StartRun();
    game.Wait(0.3);
    EXPECT_EQ(game.State()["x"], 0.0);
}

TEST(SongStart, AFallCancelsItAndClosingThePausePanelDoesNotUndoTheFall) {
    TestTrack track;
    track.Pads(4, 30).Finish(35);
    RunGame game(track);
    game.StartRun();
    game.Fall();
    const float depth = game.Depth();
    game.run().Pause(true);
    game.run().Pause(false);
    game.Wait(0.9);
    EXPECT_EQ(game.State()["songPlaying"], false);
    EXPECT_EQ(game.Depth(), depth);
}

TEST(SongStart, ARunIsSilentWithTheSoundOff) {
    RunGame game(VariedTrack(), GameSetup::Undisturbed().With("SetVoice_", 1));
    game.StartRun();
    game.SteerTo(20);
    EXPECT_EQ(game.State()["songPlaying"], false);
}

}  // namespace
}  // namespace qv
