/*
 * Checks what the player sees during a level: that the places draw without logged errors, that the
 * cameras keep the cat and the track ahead visible, and that judgement texts are translated. The
 * tests steer along a short track and inspect the result at chosen depths. The camera tests
 * project world points onto the canvas and compare them there, so they depend on the camera as it
 * stands at that moment.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/graphics/WorldText.h"
#include "platform/graphics/camera/Camera.h"
#include "run/level/TrackMetrics.h"
#include "run/view/New3DCombo.h"
#include "run/view/ThemeController.h"
#include "support/RunGame.h"
#include "templates/cats/CatMeshes.h"

namespace qv {
namespace {

TestTrack ShortTrack() { return TestTrack().Pads(10, 15).Hold(20, 6).Stretch2D(32).Pads(97, 102).Finish(107); }

// Canvas coordinates have their origin in the centre, so a canvas of 1080 by 1920 reaches 540 to
// each side and 960 up and down.
bool IsInView(Vec3 point) { return Rect{{-540, -960}, {540, 960}}.Contains(Camera::Main()->WorldToCanvas(point)); }

class Scenery : public testing::TestWithParam<int> {};

// A shader is only compiled when it is drawn with, so nothing else would notice a broken one.
TEST_P(Scenery, DrawsEveryViewWithoutAnError) {
    GameSetup setup = GameSetup::Undisturbed();
    setup.settings = fmt::format(R"({{"developer": {{"isDebug": true, "themeIndex": {}}}}})", GetParam());
    RunGame game(ShortTrack(), setup);
    ASSERT_EQ(game.State()["scene"], fmt::format("Quorvina{}", GetParam() + 1));
    // From here on, each error that is logged fails the test and prints its message.
    Log::SetSink([](Log::Level level, std::string_view message) { EXPECT_NE(level, Log::Level::Error) << message; });

    game.StartRun();
    // 22 is inside the hold, 40 is just before the portal into 2D at 42, 60 is in 2D, and 110 is
    // past the finish at 107.
    for (const float depth : {22.f, 40.f, 60.f, 110.f}) {
        game.SteerTo(depth);
        game.Do("profile 0.01");
    }
    EXPECT_TRUE(game.run().Finish);
}

INSTANTIATE_TEST_SUITE_P(Places, Scenery, testing::Range(0, 3));

TEST(LevelCameras, KeepTheCatAndTheWayAheadInView) {
    constexpr float kCatHalfWidth = 0.45f;
    constexpr float kEdge = TrackMetrics::kMaxX + kCatHalfWidth;
    RunGame game(ShortTrack());
    game.StartRun();

    // The first depth is in 3D, where 25 units ahead must be visible; the second is in 2D, where 8
    // are enough.
    for (const auto& [depth, ahead] : {std::pair(12.f, 25.f), std::pair(60.f, 8.f)}) {
        game.SteerTo(depth);
        for (const float x : {-kEdge, kEdge}) {
            EXPECT_TRUE(IsInView({x, TrackMetrics::kStandHeight, game.Depth()})) << "at depth " << depth;
            EXPECT_TRUE(IsInView({x, 0, game.Depth() + ahead})) << "at depth " << depth;
        }
    }

    // The rig leaves the other cameras behind at the finish.
    game.SteerTo(110);
    game.Wait(1.4);
    EXPECT_GT(game.Depth(), Camera::Main()->node().Position().z + 3);
    EXPECT_LT(game.Depth(), Camera::Main()->node().Position().z + 6);
}

// The worst case is a pad straight ahead, which passes behind the cat's head in every jump.
TEST(LevelCameras, ShowAPadOnBothSidesOfTheCat) {
    RunGame game(TestTrack().Pads(10, 10).Pads(13, 13).Pads(19, 19).Pads(30, 30).Finish(40));
    game.StartRun();
    game.SteerTo(10);
    const Node& head = *game.cat().node().Find("Model/Node/Ball01/Cat/Body/Head");
    // Sideways distance from the middle of the canvas. The cat and the pads are all at x 0, so one
    // side stands for both.
    const auto aside = [](Vec3 point) { return std::abs(Camera::Main()->WorldToCanvas(point).x); };

    for (const float pad : {13.f, 19.f, 30.f}) {
        game.SteerWhile([&] {
            const Vec3 cheek = head.ToWorld(kCatHead.At({90, 0}));
            const Vec3 edge{TrackMetrics::kPad.size.x / 2, 0, pad};
            const float gap = Camera::Main()->WorldToCanvas(edge).y - Camera::Main()->WorldToCanvas(cheek).y;
            // The pad counts as level with the head when their vertical gap is less than the
            // head's half width. The head may then cover less than three quarters of the pad: if
            // the pad's edge is 100 from the middle, the cheek must be within 75.
            if (std::abs(gap) < aside(cheek)) {
                EXPECT_LT(aside(cheek), 0.75f * aside(edge)) << "at " << game.Depth();
            }
            return game.Depth() < pad;
        });
    }
}

TEST(WorldTexts, JudgeInThePlayersLanguage) {
    GameSetup setup = GameSetup::Undisturbed();
    setup.language = "pt";
    RunGame game(ShortTrack(), setup);
    game.StartRun();
    game.SteerTo(16);

    std::vector<std::string> shown;
    for (const WorldText* text : game.run().themeController->new3DCombo.at(0)->node().GetAllInTree<WorldText>()) {
        shown.push_back(text->text);
    }
    // Perfect landings at 10 and 15 make a combo of two, hence X2.
    EXPECT_EQ(shown, (std::vector<std::string>{"Perfeito", "X2"}));
}

}  // namespace
}  // namespace qv
