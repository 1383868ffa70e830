/*
 * Plays short tracks to check how elements appear, move, score, change theme and draw their editor
 * lines. A test describes its track first, builds the game from it, then steers the cat to a
 * depth, optionally off centre, and looks at an element or the game state. Pads stand 5 units
 * apart, which the expected counts depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "run/avatar/RoleTail.h"
#include "run/avatar/TailModel.h"
#include "run/editor/Gizmos.h"
#include "run/elements/HoldPointItem.h"
#include "run/elements/Pickable.h"
#include "run/elements/Tile.h"
#include "run/level/TrackMetrics.h"
#include "run/map/GameMap.h"
#include "run/view/ThemeController.h"
#include "support/RunGame.h"

namespace qv {
namespace {

TEST(Elements, PopInTwentyFiveUnitsAhead) {
    RunGame game(TestTrack().Pads(10, 60).Finish(65));
    const auto scale = [&](float depth) { return game.ElementAt(depth).node().LocalScale().x; };
    // Elements already in range when the game is built stand at full size, without growing first.
    EXPECT_EQ(scale(25), 1);
    EXPECT_EQ(scale(30), 0);
    game.StartRun();
    game.SteerTo(12);
    EXPECT_EQ(scale(30), 1);
    // The cat is at 12, so the element at 35 came into range 2 units ago and is still growing.
    EXPECT_GT(scale(35), 0);
    EXPECT_LT(scale(35), 1);
    EXPECT_EQ(scale(40), 0);
}

TEST(Elements, SlideAndSwingWhileTheCatApproachesInEveryPass) {
    TestTrack track;
    ElementData& sliding = track.Pads(10, 55).Add(ElementId::Jump, 60, 1);
    sliding.updateType = ElementUpdateType::Move;
    // The slide runs from 45 units before the element to 5 before it, that is with the cat between
    // 15 and 55.
    sliding.begin = 45;
    sliding.end = 5;
    sliding.mstartPos = {-4, 0, 0};
    track.Add(ElementId::Jump, 65).updateType = ElementUpdateType::MoveCycle;
    RunGame game(track.Pads(70, 120).Finish(125));
    game.run().SetIfiniteMode(true);
    game.StartRun();

    // The second pass repeats the track one pass length further on. Elements are still looked up
    // by their depth in the track; only the cat's target shifts.
    for (const float origin : {0.f, game.run().map->PassLength()}) {
        const auto xWithCatAt = [&](float element, float cat) {
            game.SteerTo(origin + cat);
            return game.ElementAt(element).Position().x;
        };
        EXPECT_NEAR(xWithCatAt(60, 12), -3, 0.03);
        // Halfway through the slide: half of the -4 offset is left, so x is 1 - 2.
        EXPECT_NEAR(xWithCatAt(60, 35), -1, 0.03);
        EXPECT_NEAR(xWithCatAt(65, 47), -1.5, 0.06);
        EXPECT_NEAR(xWithCatAt(60, 56), 1, 0.03);
        EXPECT_NEAR(xWithCatAt(65, 59), 1.5, 0.06);
        EXPECT_NEAR(xWithCatAt(65, 68), 0, 0.06);
    }
    // One full pass has 23 landings, and the second has reached the 12 up to depth 65. The count
    // carries over between passes.
    EXPECT_EQ(game.run().doubleHitNumber, 23 + 12);
}

TEST(Elements, AHoldsPointsScoreAsItsLandingDid) {
    RunGame game(TestTrack().Hold(10, 7).Hold(22, 7).Finish(35));
    game.StartRun();
    game.SteerTo(18);
    // A Perfect landing and the three points after it, each worth one more than the last.
    EXPECT_EQ(game.State()["score"], 1 + 2 + 3 + 4);
    // Lands just outside the Perfect range, so the landing and its three points earn 1 each and
    // the streak is lost. Coming back to the centre later does not raise them.
    game.SteerTo(22.5, TrackMetrics::kHold.perfectRange + 0.1);
    // Off its edge and back, which is no second landing, and then dead centre.
    game.SteerTo(23.5, 1.15);
    game.SteerTo(30);
    EXPECT_EQ(game.State()["score"], 10 + 4);
    EXPECT_EQ(game.State()["combo"], 0);
}

TEST(Elements, AHoldsPointsSparkleInTheSecondThemeToo) {
    TestTrack track;
    track.Add(ElementId::Jump, 10).istheme = true;
    RunGame game(track.Hold(15, 7).Finish(30));
    game.StartRun();
    game.SteerTo(18);
    ASSERT_EQ(game.State()["theme"], 1);
    const auto& points = game.ElementAt(15).node().Get<Tile>()->holdPointItems;
    // At 18 the cat has passed the hold's first point but not its second.
    EXPECT_TRUE(points[0]->goModelEffect[0]->IsActive());
    EXPECT_FALSE(points[1]->goModelEffect[0]->IsActive());
}

TEST(Elements, APickUpCountsAgainWhenItsSpriteArrivesAndPartnersJoinTheTail) {
    TestTrack track;
    track.Add(ElementId::Follow, 10);
    track.Add(ElementId::Pickable, 12);
    // Twelve partners, more than the tail has anchors for.
    for (float depth = 20; depth < 32; ++depth) track.Add(ElementId::Partner, depth);
    track.Add(ElementId::FollowEnd, 35);
    RunGame game(track.Finish(40));
    const RoleTail& tail = *game.cat().roleTail;
    const auto boards = [&] {
        return std::ranges::count_if(tail.allGoTali, [](TailModel* b) { return b->node().IsActive(); });
    };
    game.StartRun();
    game.SteerTo(13);
    EXPECT_EQ(game.State()["coin"], 1);
    game.SteerTo(19);
    // The first coin came at the pick-up, the second while the cat ran on to 19 with nothing else
    // to collect.
    EXPECT_EQ(game.State()["coin"], 2);

    game.SteerTo(20, 0.9);
    EXPECT_EQ(boards(), 1);
    game.SteerTo(33, 0.9);
    // Fourteen elements lie behind the cat: the Follow, the Pickable and twelve Partners.
    EXPECT_EQ(game.State()["combo"], 14);
    EXPECT_EQ(boards(), std::ssize(tail.allRoot));
    // The last anchor trails the cat, so it takes until now to swing over to its lane.
    EXPECT_NEAR(tail.allRoot.back()->Position().x, 0.9, 0.05);
    game.run().ResetLevel();
    EXPECT_EQ(boards(), 0);
}

TEST(Elements, AMarkedLandingTogglesTheThemeUntilTheNextAttempt) {
    TestTrack track;
    track.Pads(10, 25).Add(ElementId::JumpAccent, 30).istheme = true;
    RunGame game(track.Pads(35, 45).Finish(50));
    const ThemeController& themes = *game.run().themeController;
    game.StartRun();
    game.SteerTo(31);
    EXPECT_EQ(game.State()["theme"], 1);
    for (const float depth : {30, 45}) EXPECT_TRUE(game.ElementAt(depth).goModel[1]->IsActive());
    // That was the fifth Perfect in a row.
    for (const Node* streak : themes.allPerfectThemeTwo) EXPECT_TRUE(streak->IsActive());
    // The pad at 35 is hit off centre, which ends the streak.
    game.SteerTo(36, 0.7);
    for (const Node* streak : themes.allPerfectThemeTwo) EXPECT_FALSE(streak->IsActive());

    game.run().ResetLevel();
    EXPECT_EQ(game.State()["theme"], 0);
    for (const float depth : {0, 45}) EXPECT_TRUE(game.ElementAt(depth).goModel[0]->IsActive());
}

TEST(Elements, AFloorAheadKeepsItsModelThroughAThemeChange) {
    TestTrack track;
    track.Pads(10, 25).Add(ElementId::JumpAccent, 30).istheme = true;
    track.Pads(35, 40).Add(ElementId::Floor, 45);
    RunGame game(track.Finish(50));
    const BaseElement& floor = game.ElementAt(45);
    game.StartRun();
    game.SteerTo(31);
    ASSERT_EQ(game.State()["theme"], 1);
    EXPECT_TRUE(game.ElementAt(40).goModel[1]->IsActive());
    // At 45 the floor had come into view before the landing at 30, just as the pad at 40 had, but
    // only the pad changes its model.
    EXPECT_TRUE(floor.goModel[0]->IsActive());
    EXPECT_FALSE(floor.goModel[1]->IsActive());
}

TEST(Elements, ALineOfPickUpsRunsStraightBetweenItsBreakPoints) {
    RunGame game(TestTrack().Finish(10));
    auto& line = Node::Create("Line").Add<Pickable>();
    for (const Vec2& place : {Vec2(0, 0), Vec2(9, 1), Vec2(9, 3), Vec2(2, 4), Vec2(9, 5)}) {
        auto& member = line.node().AddChild("Member").SetPosition({place.x, 0, place.y}).Add<Pickable>();
        member.flowerParent = line;
        // Lane 9 marks the members that are not break points; the line has to move them.
        member.isBreak = place.x != 9;
        line.SetFlowerGroup(member);
    }
    line.allFlowerGroup[3]->OnBreak();
    std::vector<float> lanes;
    for (const Pickable* member : line.allFlowerGroup) lanes.push_back(member->Position().x);
    // Depths 1 and 3 lie between the breaks at depth 0, lane 0, and depth 4, lane 2, which gives
    // 0.5 and 1.5. The last member has no break behind it and stays at 9.
    EXPECT_EQ(lanes, (std::vector<float>{0, 0.5, 1.5, 2, 9}));
}

// Keeps the line that an element's editor drawing makes of a jump's arc.
class DrawnArc : public Gizmos {
public:
    void Line(Vec3 from, Vec3 to, Color color) override {
        if (color != kCyan) return;
        // Each segment starts where the one before ended, so only the first adds its `from`; 100
        // segments make 101 points.
        if (points.empty()) points.push_back(from);
        points.push_back(to);
    }
    void Cube(Vec3, Vec3, Color) override {}
    void Sphere(Vec3, float, Color) override {}

    // Along the line, between the points on either side.
    float HeightAt(float depth) const {
        // The points must be in order of depth, and `depth` must lie beyond the first and no
        // further than the last, or there is no point on one of the sides.
        const auto after = std::ranges::lower_bound(points, depth, {}, &Vec3::z);
        const Vec3 before = *std::prev(after);
        return std::lerp(before.y, after->y, InverseLerp(before.z, after->z, depth));
    }

    std::vector<Vec3> points;
};

// The drawing is the pad's own arc, which the cat flies scaled by its `jumpScale` from where it stands.
TEST(Elements, APadDrawsTheArcThatTheCatFlies) {
    RunGame game(TestTrack().Pads(10, 15).Finish(25));
    DrawnArc arc;
    game.ElementAt(15).OnDrawGizmos(arc);
    ASSERT_EQ(arc.points.size(), 101);
    EXPECT_NEAR(arc.points.back().z, 25, 1e-3);
    // The jump from 15 to 25 peaks halfway, at the limit of 2.
    EXPECT_NEAR(arc.points[50].y, 2, 1e-3);

    game.StartRun();
    for (const float depth : {16, 18, 20, 22, 24}) {
        game.SteerTo(depth);
        const Vec3 cat = game.cat().node().Position();
        // Compares at the cat's own depth, since the steering may stop a little beyond the one
        // asked for.
        EXPECT_NEAR(cat.y - TrackMetrics::kStandHeight, arc.HeightAt(cat.z) * game.cat().jumpScale, 0.01) << depth;
    }
}

}  // namespace
}  // namespace qv
