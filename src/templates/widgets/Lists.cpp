/*
 * Builds two full-screen pages, a scrolling list of songs and a swiped guide to the game. Both
 * call AddPage for the frame, title and close button, then add a ScrollView and a component that
 * works on it. The list starts empty and is given a template for its items, whereas the pager's
 * pages and dots are created here from kTips.
 */
#include "platform/widgets/Canvas.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "templates/kit/Kit.h"
#include "templates/widgets/WidgetTemplates.h"
#include "texts/widgets.h"
#include "ui/widgets/animation/UIAnimation.h"
#include "ui/widgets/lists/UIListView.h"
#include "ui/widgets/lists/UIViewPager.h"
#include "ui/widgets/toggles/UIToggleRoot.h"
#include "ui/widgets/toggles/XUIToggle.h"

namespace qv {
namespace {

// Shared by the pager's viewport and each tip, so that one page fills the view exactly.
constexpr float kPageWidth = 1080;

struct Tip {
    const char* icon;
    Color color;
    int text;
};

constexpr Tip kTips[] = {{"swipe", kit::kPink, Text::PagerSteer},
                         {"paw", kit::kCyan, Text::PagerPerfect},
                         {"star", kit::kViolet, Text::PagerStars}};

void AddPage(Node& root, std::string className, kit::Caption title) {
    kit::Screen(root, std::move(className));
    kit::Page(root);
    // Closing deactivates the page and keeps its nodes, so it can be shown again.
    kit::PageHeader(root, std::move(title), "closeButton").onClick.Add(root, [&root] { root.SetActive(false); });
}

void BuildListItem(Node& root) {
    root.name = "item";
    root.layer = Canvas::kLayer;
    root.SetSize({1000, 190}).Add<Button>().pressedScale = 0.97f;
    kit::Card(root, "card", {}, {}).Stretch();
    kit::Picture(root, "cover", "", {-402, 4}, {146, 146});
    kit::Label(root, "title", "", kit::CardTitle.Left(), {80, 36}, {750, 0});
    kit::Label(root, "hint", "", kit::CardHint.Left(), {80, -28}, {750, 0});
}

void AddTip(Node& pages, const Tip& tip) {
    Node& card = kit::Card(kit::Group(pages, "tip", {}, {kPageWidth, 1200}), "card", {}, {880, 1100});
    kit::Rays(card, tip.color.WithAlpha(0.35f), {0, 160}, 740);
    kit::Disc(card, "disc", tip.color, {0, 160}, 460);
    kit::Bob(AddShine(kit::Icon(card, "icon", tip.icon, {0, 155}, 290)).node());
    kit::Label(card, "text", tip.text, kit::CardTitle.Sized(54).Wrapped(), {0, -340}, {740, 280});
}

// The chosen dot swells: a toggle plays its animation back to the origin when it is switched on.
void AddDot(Node& row) {
    // The cell of 96 gives a small dot more room to be tapped. At 1.45 times its size, the face of
    // 36 grows to about 52 and still fits.
    Node& dot = kit::Group(row, "dot", {}, {96, 96});
    Node& face = kit::Disc(dot, "face", kit::kWell, {}, 36).node();
    // The lit disc is a child of the face, so it swells along with it.
    dot.Add<XUIToggle>().checkMark = kit::Disc(face, "lit", kit::kGold, {}, 36).node();
    auto& swell = dot.Add<UIAnimation>();
    swell.animationMode = UIAnimation::AnimatonModeEnum::Scale;
    swell.playMode = UIAnimation::PlayMode::PingPong;
    swell.targetRect = face;
    swell.originSize = Vec2(1.45f);
}

}  // namespace

void BuildUIListView(Node& root) {
    AddPage(root, "UIListView", Text::Songs);
    ScrollView& scroll = kit::Scroll(root, "list", 190, 0);
    scroll.content->Add<ColumnLayout>(22).alignment.y = 1;

    auto& list = scroll.node().Add<UIListView>();
    list.listItem = BuildListItem;
    list.scrollRect = scroll;
    list.contentRect = scroll.content;
    // Init has to wait until the template, the scroll view and the content are set.
    list.Init();
}

void BuildUIViewPager(Node& root) {
    AddPage(root, "UIViewPager", Text::PagerTitle);
    auto& scroll = kit::Group(root, "pages", {0, 20}, {kPageWidth, 1300}).Add<ScrollView>();
    scroll.horizontal = true;
    // Without inertia the view does not glide on after a swipe, which leaves the settling to the
    // pager.
    scroll.vertical = scroll.inertia = false;
    Node& pages = scroll.AddContent().Add<RowLayout>().node();
    Node& dots = kit::Row(root, "dots", {0, -690}, 0);
    // Page and dot are added in the same turn, so a dot has the same index as its page. A new
    // entry in kTips yields both.
    for (const Tip& tip : kTips) {
        AddTip(pages, tip);
        AddDot(dots);
    }
    dots.Add<ToggleGroup>();

    auto& pager = scroll.node().Add<UIViewPager>();
    pager.scrollView = scroll;
    pager.contentRect = pages;
    pager.uiToggleRoot = dots.Add<UIToggleRoot>();
    // Below 0 it helps the swipe along, so that less than half a page will do.
    pager.damping = -0.2f;
    pager.moveSpeed = 5;
}

}  // namespace qv
