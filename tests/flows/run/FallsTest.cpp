/*
 * Plays short purpose-built tracks to check what a miss costs, when a run ends, and where and in
 * what state a revive resumes it. The tests build a track, start the run and usually steer to a
 * given depth, where an optional second number shifts the aim sideways off the pads. After Revive
 * the cat waits on its pad, so StartRun must follow before it moves again.
 */
#include <gtest/gtest.h>

#include "platform/contacts/Collider.h"
#include "run/elements/DropDie.h"
#include "run/elements/Finish.h"
#include "run/elements/Jump.h"
#include "run/map/GameMap.h"
#include "support/RunGame.h"

namespace qv {
namespace {

TestTrack Straight(float length) {
    TestTrack track;
    track.Pads(10, length - 5).Finish(length);
    return track;
}

TEST(Falls, AimingBesideThePadsGivesGreatThenCostsHeartsThenOffersARevive) {
    RunGame game(Straight(400));
    game.StartRun();
    const int hearts = game.run().hp;
    game.SteerTo(17);
    game.SteerTo(22, 0.7);
    EXPECT_EQ(game.State()["combo"], 0);
    game.SteerTo(27);
    // The Perfects at 10 and 15 score 1 and 2, the Great at 20 scores 1 and clears the combo, so
    // the Perfect at 25 starts again at 1.
    EXPECT_EQ(game.State()["score"], 1 + 2 + 1 + 1);
    EXPECT_EQ(game.run().hp, hearts);

    // One heart, and then nothing more while the cat is invincible.
    game.SteerTo(55, 2);
    EXPECT_EQ(game.run().hp, hearts - 1);
    EXPECT_TRUE(game.cat().IsInvincible);

    // Aiming 2 units aside misses pad after pad until the hearts are gone. The last landing was at
    // 25, so the revive returns there.
    game.Steer(60, 2);
    game.Revive();
    EXPECT_EQ(game.Events("Level_Revive").size(), 1);
    EXPECT_EQ(game.State()["x"], 0.0);
    EXPECT_EQ(game.State()["y"], 0.25);
    EXPECT_EQ(game.State()["z"], 25.0);
    EXPECT_EQ(game.State()["hp"], 2);

    // The pad that it waits on is not judged again, and the old aim is forgotten.
    game.StartRun();
    game.Wait(0.6);
    EXPECT_EQ(game.State()["score"], 5 + 1);
}

TEST(Falls, TheSixthEndsTheAttempt) {
    RunGame game(Straight(60));
    game.StartRun();
    for (int revives = 0; revives < 5; ++revives) {
        game.Fall();
        game.Revive();
        game.StartRun();
    }
    EXPECT_EQ(game.run().currentGameData.ReviveTime, 5);
    // With five revives used, this fall skips the death panel, goes back to the home screen and
    // clears the revive count and score.
    game.Fall();
    game.Wait(2);
    EXPECT_FALSE(game.OnScreen("DeathUIPanel"));
    EXPECT_TRUE(game.OnScreen("InternalStartPlayUIPanel"));
    EXPECT_EQ(game.run().FuHuoCiShuAD, 0);
    EXPECT_EQ(game.State()["score"], 0);
}

TEST(Falls, APitEndsTheRunOnceWhateverHeartsAreLeft) {
    RunGame game(Straight(60));
    Node& pit = Node::Create("Pit").SetPosition({0, 0, 22});
    pit.Add<BoxCollider>(Vec3(10, 10, 1));
    pit.Add<DropDie>();
    game.StartRun();
    game.SteerTo(30);
    // The steering asked for 30, so stopping short of 23 shows that the pit ended the run.
    EXPECT_LT(game.Depth(), 23);
    game.WaitFor("DeathUIPanel");
    EXPECT_EQ(game.Events("Level_MIss").size(), 1);
}

TEST(Falls, NothingIsLostBeyondTheFinishLine) {
    RunGame game(Straight(30));
    game.run().map->goFinish->jumpFinish->JumpDistance = 3;
    game.StartRun();
    // With one heart left, a single miss charged after the finish would turn the success into a
    // loss.
    game.run().hp = 1;
    game.Steer(20);
    EXPECT_TRUE(game.OnScreen("SettlementUIPanel"));
    EXPECT_TRUE(game.run().currentGameData.IsSuccess);
}

TEST(Revive, StraightensTheNextTwentyUnits) {
    TestTrack track;
    for (const float depth : {10, 15, 20, 25, 30, 35}) track.Add(ElementId::Jump, depth, -1);
    RunGame game(track.Finish(40));
    game.StartRun();
    game.SteerTo(11);
    game.Fall();
    game.Revive();
    // The revive is at 10, so depths below 10 + 20 = 30 are straightened: the pad at 25 moves to x
    // 0 and the one at 30 keeps -1.
    for (const float depth : {10, 25, 30}) EXPECT_EQ(game.ElementAt(depth).Position().x, depth < 30 ? 0 : -1) << depth;
}

TEST(Revive, OnACarriedPadResumesWhereThatPadsTimeIs) {
    TestTrack track;
    ElementData& carried = track.Pads(10, 15).Add(ElementId::Jump, 20);
    carried.updateType = ElementUpdateType::MoveForwardWithBall;
    // Carried 3 units, the pad ends at 23, and the next one at 28 keeps the spacing of 5.
    carried.mfendPos = 3;
    RunGame game(track.Pads(28, 43).Finish(48));
    game.StartRun();
    game.SteerTo(24);
    EXPECT_EQ(game.ElementAt(20).Depth(), 23);

    game.Fall();
    game.Revive();
    // The pad is back at its starting depth, so the song has to resume at the time for 20, not 23.
    EXPECT_EQ(game.Depth(), 20);
    game.StartRun();
    game.SteerTo(24);
    EXPECT_LT(game.WorstSyncErrorTo(45), 0.004);
}

TEST(Revive, FindsItsPadAfterALongWayWithoutALandingInEndlessMode) {
    RunGame game(Straight(300));
    game.run().SetIfiniteMode(true);
    game.StartRun();
    game.SteerTo(21);
    game.Steer(60, 2);
    ASSERT_GT(game.Depth(), 80);
    game.Revive();
    EXPECT_EQ(game.Depth(), 20);
}

TEST(Stalls, SkipNothingThatTheCatIsLinedUpWith) {
    TestTrack track;
    track.Pads(10, 15).Hold(20, 7).Pads(30, 30);
    track.Add(ElementId::Follow, 35);
    for (const float depth : {37, 38, 39}) track.Add(ElementId::FollowMid, depth);
    track.Add(ElementId::FollowEnd, 42);
    RunGame game(track.Stretch2D(47).Finish(115));
    game.StartRun();
    while (game.run().Playing) game.Do("frame 0.25");
    // In order: two pads, the hold, the pad at 30, the five follow elements, and the 2D stretch.
    // One Great or miss would have broken the chain of 17.
    EXPECT_EQ(game.State()["combo"], 2 + 4 + 1 + 5 + 5);
    EXPECT_TRUE(game.OnScreen("SettlementUIPanel"));
}

}  // namespace
}  // namespace qv
