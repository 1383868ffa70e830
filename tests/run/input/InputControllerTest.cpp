/*
 * Drives an InputController on a test canvas with scripted presses, slides and drags. Steering and
 * free offset are static members, so they are read through the class, while gestures are asked of
 * the instance. Updated runs the controller's two update steps in each frame, which moves those
 * results on as the fixture advances.
 */
#include "platform/widgets/Image.h"
#include "run/input/InputController.h"
#include "run/input/TouchDown.h"
#include "support/CanvasFixture.h"

namespace qv {
namespace {

struct Updated : InputController {
    void OnFrame() override {
        InputUpdate();
        UpdateEasyDrag();
    }
};

// Two canvas units are a pixel.
struct InputControllerTest : CanvasFixture {
    InputController& input = canvas.Add<Updated>();
};

TEST_F(InputControllerTest, SteeringStartsFromThePressAndDriftsToTheFingersPlace) {
    Press({200, 0});
    RunSeconds(1);
    EXPECT_NEAR(InputController::InputPercent, 0, 1e-5);

    // The steps of 8 and -8 cancel in pairs, so the finger stays near 200 while it keeps moving.
    for (int i = 0; i < 80; ++i) Slide({i % 2 ? -8 : 8, 0}, 2);
    // This comes to about 1.019, still inside the 1.25 that the long slide below runs into.
    EXPECT_NEAR(InputController::InputPercent, 200 / 540.f * 2.2f * 0.75f / 0.6f, 1e-3);
    Slide({-700, 0});
    EXPECT_EQ(InputController::InputPercent, -1.25f);

    input.PauseInput(false);
    EXPECT_EQ(InputController::InputPercent, 0);
}

TEST_F(InputControllerTest, TheFreeOffsetIsTheRecentMovementWithinItsLimits) {
    Press({0, 0});
    Slide({40, -900}, 1);
    EXPECT_NEAR(InputController::FreeOffset.x, 0.1f, 1e-4);
    // At the 0.1 that 40 units give, -900 would be -2.25, so -0.5 is the limit.
    EXPECT_EQ(InputController::FreeOffset.y, -0.5f);
    RunFrames(3);
    EXPECT_NEAR(glm::length(InputController::FreeOffset), 0, 1e-4);
}

TEST_F(InputControllerTest, AGestureIsReportedOnlyWhileTrackedAndUntilItIsReset) {
    Vec2 moved;
    Drag({0, 0}, {200, 100});
    EXPECT_FALSE(input.IfEasyDragFinished(moved));

    input.BeginCheckDrag();
    Drag({0, 0}, {200, 100});
    EXPECT_TRUE(input.IfEasyDragFinished(moved));
    EXPECT_NEAR(glm::distance(moved, Vec2(100, 50)), 0, 0.01);
    input.ResetEasyDragPerframe();
    EXPECT_FALSE(input.IfEasyDragFinished(moved));
}

TEST_F(InputControllerTest, TouchDownDoesNotWaitForTheRelease) {
    bool touched = false;
    canvas.Add<Image>();
    canvas.Add<TouchDown>().OnTouchDown.Add(canvas, [&] { touched = true; });
    Press({0, 0});
    EXPECT_TRUE(touched);
}

}  // namespace
}  // namespace qv
