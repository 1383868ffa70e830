#include <gtest/gtest.h>

#include "platform/widgets/controls/TextField.h"
#include "run/rig/Railway.h"
#include "shell/startup/Launch.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/bd_const.h"
#include "support/RunGame.h"

namespace qv {
namespace {

TEST(Steering, FollowsTheFingersTravelOnlyWhileTheRunPlays) {
    RunGame game(TestTrack().Finish(100));
    const auto xAfter = [&](const char* command) {
        game.Do(command);
        game.Wait(0.3);
        return game.State()["x"].Number();
    };
    bd_const::SlideSpeed = 5.4f;  // A unit for every 100 pixels.
    game.StartRun();
    EXPECT_EQ(xAfter("down 100 700"), 0);
    EXPECT_NEAR(xAfter("move 200 650"), 1, 1e-4);
    EXPECT_NEAR(xAfter("up"), 1, 1e-4);
    EXPECT_NEAR(xAfter("down 500 700"), 1, 1e-4);
    EXPECT_EQ(xAfter("move 0 700"), -2.25);

    game.run().Pause(true);
    EXPECT_EQ(xAfter("move 400 700"), -2.25);
    game.run().Pause(false);
    EXPECT_EQ(xAfter("move 400 700"), -2.25);
    EXPECT_NEAR(xAfter("move 500 700"), -1.25, 1e-4);
}

TEST(Steering, OnlyADeveloperCanTuneIt) {
    GameSetup setup = GameSetup::Undisturbed();
    setup.settings = R"({"developer": {"isDebug": true}})";
    RunGame game(TestTrack().Finish(100), setup);
    TextField& field = *Railway::theRailway->ip1;
    field.SetText("8.5");
    field.SetText("8.5x");
    EXPECT_EQ(bd_const::SlideSpeed, 8.5f);

    Vantelo::Kv::Launch::Instance->isDebug = false;
    game.run().GoNextLevel();
    game.Wait(1);
    // The old scene's rig has gone, and has not taken the new one with it.
    ASSERT_TRUE(Railway::theRailway);
    EXPECT_FALSE(Railway::theRailway->ip1);
}

TEST(Jumps, RiseWithTheirLengthUpToTwoUnits) {
    TestTrack track;
    for (const float depth : {10, 13, 21}) track.Add(ElementId::Jump, depth);
    RunGame game(track.Finish(26));
    game.StartRun();
    game.SteerTo(11.5);
    EXPECT_NEAR(game.State()["y"].Number(), 0.25 + 0.9 * game.cat().jumpScale, 0.02);
    game.SteerTo(17);
    EXPECT_NEAR(game.State()["y"].Number(), 0.25 + 2 * game.cat().jumpScale, 0.02);
}

TEST(Hearts, ComeFromTheTuningTheBonusesAndBeingNew) {
    RunGame game(TestTrack().Finish(10));
    GameCacheData& cache = *GameCacheData::Instance;
    const RoleAssets hardy{.RoleAttributeType = AttributeType::Hp, .HP = 1};
    const RoleAssets rich{.RoleAttributeType = AttributeType::Gold, .HP = 7};
    for (int threeStarSongs = 0; const int spare : {2, 2, 1, 0, 0}) {
        game.run().SetRoleHP(hardy, rich);
        EXPECT_EQ(game.run().hp, bd_const::IntHP + 1 + spare) << threeStarSongs;
        cache.SetMusicStarCrownCount(cache.allMusicInfoItmes.at(threeStarSongs++)->musicPath, 3);
    }
    cache.isPlayAd = true;
    game.run().SetRoleHP(rich, hardy);
    EXPECT_EQ(game.run().hp, bd_const::IntHP + 1 + 2);
}

TEST(Rig, DoesNotDriftFarDownTheTrack) {
    MoveData segment(10, 10, Vec3(0), Vec3(0), {0, 0, 1});
    Vec3 position(0);
    for (int frame = 0; frame < 144 * 400; ++frame) segment.GetNextPos(position, 1.f / 144, position);
    EXPECT_NEAR(position.z, 4000, 0.005);
}

TEST(Rig, SpeedsUpEvenlyOverASegment) {
    RailwayMover mover({2, 6, Vec3(0), {0, 0, 8}, {0, 0, 1}}, RailwayMover::MoveDir::Forward);
    Vec3 position(0);
    EXPECT_EQ(mover.MoveForward(position, 1, position), RailwayMover::MoveState::SpeedUp);
    EXPECT_FLOAT_EQ(position.z, 3);
    EXPECT_EQ(mover.MoveForward(position, 2, position), RailwayMover::MoveState::Normal);
    EXPECT_FLOAT_EQ(position.z, 14);
}

}  // namespace
}  // namespace qv
