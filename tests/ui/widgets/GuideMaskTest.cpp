/*
 * Checks that the guide overlay darkens the screen and lets presses through only at its current
 * hole. Two buttons lie under the mask and record their presses, so a test can open a hole over
 * one of them, let time run and see which taps arrive. Drawn pixels show the shape of the hole.
 */
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "shell/state/GameCacheData.h"
#include "support/DrawnCanvasFixture.h"
#include "templates/widgets/WidgetTemplates.h"
#include "ui/widgets/guide/GuideMask.h"
#include "ui/widgets/guide/RectGuidance.h"

namespace qv {
namespace {

// A white screen with two buttons under the mask.
struct GuideMaskTest : DrawnCanvasFixture {
    Node& AddButton(Vec2 at, char letter) {
        Node& node = Box(canvas, at, {300, 400}).Add<Image>().node();
        node.Add<Button>().onClick.Add(node, [this, letter] { pressed += letter; });
        return node;
    }

    // The record is cleared first and the target is tapped first, so "to" means both were open and
    // "t" only the target.
    std::string TapBoth() {
        pressed.clear();
        Tap(target);
        Tap(other);
        return pressed;
    }

    std::string pressed;
    // Members are made in the order they are declared, so the mask comes last and lies over the
    // buttons.
    Image& ground = canvas.Add<Image>();
    Node& target = AddButton({200, -300}, 't');
    Node& other = AddButton({-300, -700}, 'o');
    GuideMask& mask = Instantiate<GuideMask>(BuildGuideMask, &canvas);
};

TEST_F(GuideMaskTest, AStepLetsOnlyItsTargetBePressedAndOnlyOnceTheHandPoints) {
    Node::Create("GameCacheData").Add<GameCacheData>();  // the hand's sound asks the settings
    mask.ShowGuideTwoInit(&target);
    RunSeconds(1.4);
    EXPECT_EQ(TapBoth(), "");
    RunSeconds(0.5);
    EXPECT_TRUE(Canvas::IsShown(*mask.goGuideTwo));
    EXPECT_EQ(Vec2(mask.goGuideHand->Position()), Vec2(200, -300));
    EXPECT_EQ(TapBoth(), "t");
    Draw();
    // The target reaches up to -300 + 200 = -100. The point 10 above that edge is still clear, and
    // the one 110 above it is dark, so the hole is somewhat larger than its target.
    EXPECT_TRUE(Shows({200, -90}, Color::White()));
    EXPECT_LT(At({200, 10}).g, 0.4f);

    mask.GuideOver();
    RunSeconds(0.6);
    Tap(mask.goGuideSixButton->node());
    EXPECT_FALSE(mask.guide);
    EXPECT_EQ(TapBoth(), "to");
}

TEST_F(GuideMaskTest, EachHoleReportsOnceAndAllShareOneOverlay) {
    int ready = 0;
    const Callback<> count{mask, [&] { ++ready; }};
    mask.CloseGuideMask();
    // Without a target no overlay is made, and the callback is not counted either.
    mask.CreateCircleMaskoffset(nullptr, 0, count);
    EXPECT_FALSE(mask.guide);

    mask.CreateCircleMaskoffset(&target, 0, count);
    RunSeconds(0.7);
    EXPECT_EQ(ready, 0);
    RunSeconds(1);
    EXPECT_EQ(ready, 1);

    // The new hole takes over the overlay of the first: the old target is blocked again and the
    // parent still has one child.
    mask.CreateRectangleMask(other, count);
    mask.ShowGuideHand();
    EXPECT_EQ(TapBoth(), "o");
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(mask.goParent->Children().size(), 1u);
    mask.SetTargetNil();
    EXPECT_EQ(TapBoth(), "");
}

TEST_F(GuideMaskTest, ARectangularGuidanceClosesInFromTheWholeCanvas) {
    Instantiate<RectGuidance>(BuildRectGuidance, &canvas).Init(*target.Get<Image>());
    Draw();
    EXPECT_TRUE(Shows({-530, 950}, Color::White()));
    RunSeconds(3);
    Draw();
    // The button's corner is at (350, -100), so this point lies just inside it, where the hole
    // must be clear. The next one is 60 past the right edge and dark.
    EXPECT_TRUE(Shows({340, -110}, Color::White()));
    EXPECT_LT(At({410, -300}).g, 0.4f);
    EXPECT_EQ(TapBoth(), "t");
}

}  // namespace
}  // namespace qv
