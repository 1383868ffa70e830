/*
 * Checks the animation component in its three kinds, along with a shine that drives a material and
 * a renderer that follows its target's position. The animation tests give each kind the same
 * numbers, so one table can hold all of them. Each test runs simulated time and reads the
 * resulting value back from the node, the material or the renderer.
 */
#include "platform/graphics/Material.h"
#include "platform/widgets/Image.h"
#include "support/CanvasFixture.h"
#include "ui/widgets/animation/ActiveThisIfNeed.h"
#include "ui/widgets/animation/ImageShineMaterialAnimation.h"
#include "ui/widgets/animation/UIAnimation.h"

namespace qv {
namespace {

using Kind = UIAnimation::AnimatonModeEnum;
using PlayMode = UIAnimation::PlayMode;

// Every kind goes from 0.2 to 1 in a second, and finds its target at 0.5.
struct UIAnimationTest : CanvasFixture {
    UIAnimation& Make(Kind kind, PlayMode playMode) {
        auto& animation = canvas.AddChild("target").Add<UIAnimation>();
        RunFrames(1);
        animation.animationMode = kind;
        animation.playMode = playMode;
        animation.targetRect = animation.node().SetOpacity(0.5f).SetLocalScale(0.5f).SetAnchoredPosition({0.5f, 0});
        animation.time = 1;
        // One chained assignment gives all three kinds the same low end of 0.2. Despite its name,
        // targetAplha is the value that the opening fade starts from.
        animation.targetAplha = animation.originPos.x = animation.originSize.x = 0.2f;
        animation.finalPos.x = 1;
        return animation;
    }

    static float ValueOf(const UIAnimation& animation) {
        const Node& node = animation.node();
        if (animation.animationMode == Kind::Alpha) return node.Opacity();
        return animation.animationMode == Kind::Move ? node.AnchoredPosition().x : node.LocalScale().x;
    }
};

TEST_F(UIAnimationTest, ThePlayModeSaysWhichDirectionsAreAnimated) {
    // Mode 0 runs up and mode 1 runs back: after a quarter, 0.2 + 0.25 * 0.8 = 0.4 or 1 - 0.2 =
    // 0.8. A direction that the play mode leaves out is not animated. A move then jumps to 1 in
    // mode 0, a scale or fade stays at 0.5, and that fade does not call back. A closing fade under
    // StartPlay goes to 0 at once.
    const struct {
        Kind kind;
        PlayMode playMode;
        int mode;
        float afterAQuarter, atTheEnd;
        bool callsBack;
    } cases[] = {
        {Kind::Move, PlayMode::Once, 0, 0.4f, 1, true},         {Kind::Scale, PlayMode::StartPlay, 0, 0.4f, 1, true},
        {Kind::Alpha, PlayMode::PingPong, 0, 0.4f, 1, true},    {Kind::Move, PlayMode::EndPlay, 0, 1, 1, true},
        {Kind::Scale, PlayMode::EndPlay, 0, 0.5f, 0.5f, true},  {Kind::Alpha, PlayMode::EndPlay, 0, 0.5f, 0.5f, false},
        {Kind::Move, PlayMode::PingPong, 1, 0.8f, 0.2f, true},  {Kind::Scale, PlayMode::EndPlay, 1, 0.8f, 0.2f, true},
        {Kind::Alpha, PlayMode::PingPong, 1, 0.8f, 0.2f, true}, {Kind::Move, PlayMode::Once, 1, 0.5f, 0.5f, true},
        {Kind::Alpha, PlayMode::StartPlay, 1, 0, 0, true}};
    for (const auto& row : cases) {
        // The row is a reference into the table, so the difference of the pointers is its index.
        SCOPED_TRACE(&row - cases);
        UIAnimation& animation = Make(row.kind, row.playMode);
        bool called = false;
        animation.Play([&] { called = true; }, row.mode);
        RunSeconds(0.25);
        EXPECT_NEAR(ValueOf(animation), row.afterAQuarter, 0.02f);
        // This makes 1.25 seconds in all, past the end, so the final value can be compared
        // exactly.
        RunSeconds(1);
        EXPECT_EQ(ValueOf(animation), row.atTheEnd);
        EXPECT_EQ(called, row.callsBack);
    }
}

TEST_F(UIAnimationTest, ADelayShowsTheStartAndAnOvershootingCurveEndsExactly) {
    UIAnimation& animation = Make(Kind::Alpha, PlayMode::Once);
    animation.delayTime = 0.5f;
    animation.isCurve = true;
    // The curve ends at 1.5, which would carry the opacity to 0.2 + 1.5 * 0.8 = 1.4; it must still
    // finish at 1.
    animation.curve = {{0, 0}, {1, 1.5f}};
    animation.Play(nullptr, 0);
    RunSeconds(0.45);
    // During the delay the start value already shows, not the 0.5 that the node had before.
    EXPECT_EQ(ValueOf(animation), 0.2f);
    RunSeconds(1.2);
    EXPECT_EQ(ValueOf(animation), 1);
}

TEST_F(UIAnimationTest, AShineWritesToItsOwnCopyOfTheMaterial) {
    auto& image = canvas.AddChild("image").Add<Image>();
    image.UseShader("shine");
    // Keeps the first material alive for comparison. Writing into it would change whatever else
    // uses the same material.
    const MaterialPtr shared = image.material;
    image.node().Add<ImageShineMaterialAnimation>().Percent = 0.25f;
    RunFrames(1);
    EXPECT_EQ(image.material->GetFloat("_Percent"), 0.25f);
    EXPECT_FALSE(shared->Has("_Percent"));
}

TEST_F(UIAnimationTest, ARendererShowsOnlyWhileItsTargetIsAtTheOrigin) {
    auto& watcher = canvas.AddChild("watcher").Add<ActiveThisIfNeed>();
    watcher.render = watcher.node().Add<Image>();
    watcher.target = canvas.AddChild("target");
    // Away from the origin first and then back, so the renderer is seen both to go off and to come
    // on again.
    for (float x : {1.f, 0.f}) {
        watcher.target->SetAnchoredPosition({x, 0});
        RunFrames(1);
        EXPECT_EQ(watcher.render->IsEnabled(), x == 0);
    }
}

}  // namespace
}  // namespace qv
