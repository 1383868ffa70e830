/*
 * Drives tweens, easing shapes, curves, paths and animator states by running simulated time, then
 * reads the node or a counter that they change. Tween handles are kept so that a test can pause,
 * kill or query a running tween. The time scale is global, so a test that sets it to 0 has to set
 * it back before scaled tweens can move again.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "support/Frames.h"

namespace qv {
namespace {

TEST(Tween, GoesOnWhileInactiveAndKeepsItsDelayPauseAndTimeScale) {
    Node& node = Node::Create("node");
    node.SetActive(false);
    int completions = 0;
    const Tween move = Tween::Move(node, {10, 0, 0}, 1).Delayed(0.5f).OnComplete([&] { ++completions; });
    RunSeconds(1);
    // The delay uses up 0.5 s of the second, so the move is halfway: x is 5 of 10.
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3);

    move.Pause();
    RunSeconds(1);
    move.Play();
    Time::SetScale(0);
    Tween::Fade(node, 0, 1).Unscaled();
    // With time scaled to 0 the move stands still at 5, while the unscaled fade runs its whole
    // second.
    RunSeconds(1);
    EXPECT_NEAR(node.LocalPosition().x, 5, 1e-3);
    EXPECT_EQ(node.Opacity(), 0);

    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsAlive());
}

TEST(Tween, KillingOrDestroyingFromInsideSkipsTheCompletion) {
    Node& node = Node::Create("node");
    // Declared apart from its tween because the callback captures the handle by reference in order
    // to kill it.
    Tween instant;
    instant = Tween::Value(node, 0, 1, 0, [&](float) { instant.Kill(); }).OnComplete([] { FAIL(); });
    int updates = 0;
    Tween::Value(node, 0, 1, 1, [&](float) {
        ++updates;
        node.Destroy();
    }).OnComplete([] { FAIL(); });
    RunSeconds(2);
    EXPECT_EQ(updates, 1);
}

TEST(Tween, OfNoLengthCompletesAtTheNextUpdate) {
    int completions = 0;
    for (float seconds : {0.f, -1.f}) Tween::After(Forever(), seconds, [&] { ++completions; });
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(completions, 2);
}

TEST(Easing, EveryShapeIsContinuousFromZeroToOne) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        // Starting from 0 also checks the first value. A change of up to 0.03 in a step of 0.001
        // allows steep shapes but no jumps.
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(static_cast<Ease>(i), step / 1000.f);
            ASSERT_NEAR(value, std::exchange(last, value), 0.03f) << i << " at " << step;
        }
        EXPECT_EQ(last, 1);
    }
    // The steep rise to 0.9 before a shallow stretch would tempt a smooth curve to overshoot and
    // come back down.
    const Curve curve{{0, 0}, {0.2f, 0.9f}, {1, 1}};
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), curve.Evaluate(t + 0.01f));

    const Path path({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    EXPECT_LT(glm::distance(path.At(0.5f), Vec3(5, 5, 0)), 1e-3f);
    EXPECT_EQ(path.At(1), Vec3(10, 0, 0));
}

TEST(Animator, PlaysStatesRaisesEventsAndPutsBackWhatAStateMoved) {
    Node& node = Node::Create("node").SetLocalPosition({0, 3, 0});
    auto& animator = node.Add<Animator>();
    int beats = 0;
    animator.AddState("Idle", 1).At(0.5f, [&] { ++beats; }).Looping();
    animator.AddState("Dip", 1).Offset(node, {{0, {}}, {1, {0, -2, 0}, Ease::Linear}}).Then("Idle");
    RunSeconds(2);
    // The loop lasts 1 s, so the event at 0.5 comes at 0.5 s and 1.5 s.
    EXPECT_EQ(beats, 2);

    animator.Play("Dip", 0.5f);
    // Halfway through, the offset is -1 from the resting height of 3, and it shows before a frame
    // has run.
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 2);
    RunSeconds(0.6);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 3);
}

}  // namespace
}  // namespace qv
