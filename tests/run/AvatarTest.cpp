/*
 * Exercises steering, jump height, the tail of partners, sounds, hearts and the mover that carries
 * the rig. The steering, jump, sound and heart tests play through a `RunGame` built on a small
 * track, sending touch commands or steering to a depth and then reading the state. The tail and
 * mover tests build just the object they need and step it themselves.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/widgets/controls/TextField.h"
#include "run/avatar/DampedChain.h"
#include "run/avatar/RoleTail.h"
#include "run/avatar/TailModel.h"
#include "run/rig/Railway.h"
#include "shell/startup/Launch.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/bd_const.h"
#include "support/Frames.h"
#include "support/RunGame.h"

namespace qv {
namespace {

TEST(Steering, FollowsTheFingersTravelOnlyWhileTheRunPlays) {
    RunGame game(TestTrack().Finish(100));
    // Sends one command, then waits before reading, so x has had 0.3 seconds to follow the finger.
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
    // Touching down elsewhere moves nothing: travel counts from the new point, not from where the
    // finger was lifted.
    EXPECT_NEAR(xAfter("down 500 700"), 1, 1e-4);
    // 500 pixels to the left would lead from 1 to -4; the lane's edge stops it at -2.25.
    EXPECT_EQ(xAfter("move 0 700"), -2.25);

    game.run().Pause(true);
    EXPECT_EQ(xAfter("move 400 700"), -2.25);
    game.run().Pause(false);
    // Travel made during the pause is dropped, not saved up. The finger is still at 400, so only
    // the next 100 pixels count.
    EXPECT_EQ(xAfter("move 400 700"), -2.25);
    EXPECT_NEAR(xAfter("move 500 700"), -1.25, 1e-4);
}

TEST(Steering, OnlyADeveloperCanTuneIt) {
    GameSetup setup = GameSetup::Undisturbed();
    setup.settings = R"({"developer": {"isDebug": true}})";
    RunGame game(TestTrack().Finish(100), setup);
    TextField& field = *Railway::theRailway->ip1;
    field.SetText("8.5");
    // The trailing letter must leave the speed at 8.5.
    field.SetText("8.5x");
    EXPECT_EQ(bd_const::SlideSpeed, 8.5f);

    Vantelo::Kv::Launch::Instance->isDebug = false;
    // The next level builds a new rig, so `field`, which belongs to the old one, must not be used
    // from here on.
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
    // Halfway through the jump from 10 to 13: 3 units long, 0.9 high.
    EXPECT_NEAR(game.State()["y"].Number(), 0.25 + 0.9 * game.cat().jumpScale, 0.02);
    game.SteerTo(17);
    // The jump from 13 to 21 is 8 units long. At the same 0.3 a unit it would rise 2.4, so the
    // limit of 2 applies.
    EXPECT_NEAR(game.State()["y"].Number(), 0.25 + 2 * game.cat().jumpScale, 0.02);
}

TEST(Tail, GrowsABoardForEachPartnerItHasRoomForAndPulsesFromFrontToBack) {
    constexpr int kAnchors = 10;
    auto& tail = Node::Create("Tail").Add<RoleTail>();
    tail.rigBuilder = tail.node().Add<DampedChain>();
    for (int i = 0; i < kAnchors; ++i) tail.allRoot.push_back(tail.node().AddChild("Anchor"));
    tail.Init();
    tail.CreateTail([](Node& root) {
        auto& board = root.Add<TailModel>();
        board.goModel = root.AddChild("Model");
        board.allExpression = {root.AddChild("Smile"), root.AddChild("Wink")};
    });

    const auto shown = [&] { return std::ranges::count_if(tail.allGoTali, [](TailModel* b) { return b->isShow; }); };
    // Goes two past the number of anchors, where further partners must add nothing.
    for (int partner = 1; partner <= kAnchors + 2; ++partner) {
        tail.ShowTail();
        EXPECT_EQ(shown(), std::min(partner, kAnchors));
    }
    for (const TailModel* board : tail.allGoTali) {
        EXPECT_TRUE(board->node().IsActive());
        // Exactly one of the two expressions shows on each board.
        EXPECT_EQ(board->allExpression[0]->IsActive(), !board->allExpression[1]->IsActive());
    }

    // Lets the boards finish appearing, so that a scale above 1 can only come from the pulse.
    RunSeconds(2);
    tail.PlayAnimator();
    std::vector<int> pulsedAt(kAnchors, -1);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        for (int i = 0; i < kAnchors; ++i) {
            // Keeps the first frame in which the board is larger than its normal size; -1 means
            // not yet.
            if (pulsedAt[i] < 0 && tail.allGoTali[i]->goModel->LocalScale().x > 1) pulsedAt[i] = frame;
        }
    }
    // Ten boards have nine gaps between them. Frames are counted at 60 a second, so the result may
    // be one frame out.
    EXPECT_NEAR((pulsedAt.back() - pulsedAt.front()) / 60.0, 9 * tail.nextAnimatorTime, 1.0 / 60);
}

TEST(CatSounds, TakeTheSourcesInTurnAndKeepQuietWhenMuted) {
    using enum BaseBall::AudioType;
    RunGame game(TestTrack().Finish(100));
    BaseBall& cat = game.cat();
    ASSERT_EQ(cat.ass.size(), 3);
    const auto clip = [&](BaseBall::AudioType t) { return cat.acs.at(static_cast<std::size_t>(t)); };
    // Four sounds on three sources: the fourth wraps round and replaces Score0 on source 0.
    for (const auto sound : {Score0, Score1, Score2, Jump}) cat.PlayAudio(sound);
    EXPECT_EQ(cat.ass[0]->clip(), clip(Jump));
    EXPECT_EQ(cat.ass[1]->clip(), clip(Score1));
    EXPECT_TRUE(cat.ass[0]->IsPlaying());

    game.run().MuteAudio = true;
    cat.PlayAudio(Die);
    // Source 1 is next in turn, so a muted sound that still played would show up here.
    EXPECT_EQ(cat.ass[1]->clip(), clip(Score1));
}

TEST(Hearts, ComeFromTheTuningTheBonusesAndBeingNew) {
    RunGame game(TestTrack().Finish(10));
    GameCacheData& cache = *GameCacheData::Instance;
    const RoleAssets hardy{.RoleAttributeType = AttributeType::Hp, .HP = 1};
    const RoleAssets rich{.RoleAttributeType = AttributeType::Gold, .HP = 7};
    // The two spare hearts last through one three-star song, drop to one at two songs and are gone
    // from three on. Each pass checks first and then marks another song.
    for (int threeStarSongs = 0; const int spare : {2, 2, 1, 0, 0}) {
        game.run().SetRoleHP(hardy, rich);
        // The 1 is the `hardy` role's bonus; the 7 of `rich` is not for hearts and must not count.
        EXPECT_EQ(game.run().hp, bd_const::IntHP + 1 + spare) << threeStarSongs;
        cache.SetMusicStarCrownCount(cache.allMusicInfoItmes.at(threeStarSongs++)->musicPath, 3);
    }
    cache.isPlayAd = true;
    game.run().SetRoleHP(rich, hardy);
    // Five songs have three stars by now, yet `isPlayAd` brings both spare hearts back. The
    // swapped roles show that the bonus counts from either place.
    EXPECT_EQ(game.run().hp, bd_const::IntHP + 1 + 2);
}

TEST(Rig, DoesNotDriftFarDownTheTrack) {
    MoveData segment(10, 10, Vec3(0), Vec3(0), {0, 0, 1});
    Vec3 position(0);
    // 400 seconds at speed 10, in steps of 1/144. Near 4000 a float moves in steps of about
    // 0.00024, so rounding errors that piled up over 57600 additions would soon pass the
    // tolerance.
    for (int frame = 0; frame < 144 * 400; ++frame) segment.GetNextPos(position, 1.f / 144, position);
    EXPECT_NEAR(position.z, 4000, 0.005);
}

TEST(Rig, SpeedsUpEvenlyOverASegment) {
    RailwayMover mover({2, 6, Vec3(0), {0, 0, 8}, {0, 0, 1}}, RailwayMover::MoveDir::Forward);
    Vec3 position(0);
    EXPECT_EQ(mover.MoveForward(position, 1, position), RailwayMover::MoveState::SpeedUp);
    // From speed 2 to 6 over 8 units takes 2 seconds, a gain of 2 a second. The first second
    // covers 2 + 1 = 3.
    EXPECT_FLOAT_EQ(position.z, 3);
    EXPECT_EQ(mover.MoveForward(position, 2, position), RailwayMover::MoveState::Normal);
    // One second finishes the segment at 8, and the other goes on at the final speed of 6, giving
    // 14 within a single call.
    EXPECT_FLOAT_EQ(position.z, 14);
}

}  // namespace
}  // namespace qv
