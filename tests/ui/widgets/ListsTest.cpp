/*
 * Checks the scrolling list, the pager and the helper that finds the nearest page. The list tests
 * add and remove items and look at the content's height, the order of its children and the reuse
 * of removed items. The pager tests drag or tap dots, wait for the snap to end and compare the
 * pages that were reported.
 */
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "support/CanvasFixture.h"
#include "templates/widgets/WidgetTemplates.h"
#include "ui/widgets/lists/UIListView.h"
#include "ui/widgets/lists/UIViewPager.h"
#include "ui/widgets/lists/XUIUtils.h"
#include "ui/widgets/toggles/UIToggleRoot.h"
#include "ui/widgets/toggles/XUIToggle.h"

namespace qv {
namespace {

// Each callback sets its own bit, so 15 means that all four were heard, and 0 that none was.
struct Follower : Component, IOnScrollChangeListener {
    void OnScrollChange(float, float) override { heard |= 1; }
    void OnScrollDragBegin(float, float) override { heard |= 2; }
    void OnScrollDrag(float, float) override { heard |= 4; }
    void OnScrollDragEnd(float, float) override { heard |= 8; }
    int heard = 0;
};

// Its items are 190 high and 22 apart.
struct ListViewTest : CanvasFixture {
    float Height() const { return list.contentRect->Size().y; }

    UIListView& list = *Instantiate(BuildUIListView, &canvas).GetInTree<UIListView>();
};

TEST_F(ListViewTest, TheContentGrowsAndShrinksByRows) {
    for (int i = 0; i < 3; ++i) list.AddItem(0, false);
    // A row counts as 190 + 22 = 212, with the gap included for the last row too.
    EXPECT_EQ(Height(), 3 * 212);
    list.RemoveItemAt(1);
    EXPECT_EQ(Height(), 2 * 212);
    list.ClearItems();
    EXPECT_EQ(Height(), 0);

    // The column layout gives way to a grid of three to a row, each row 90 + 10 = 100 high. Only
    // the fourth item opens a second row, hence 1, 1, 1, 2.
    list.contentRect->Get<ColumnLayout>()->SetEnabled(false);
    list.contentRect->Add<GridLayout>(3, Vec2(300, 90), Vec2(10));
    list.ArrayCount = 3;
    for (int rows : {1, 1, 1, 2}) {
        list.AddItem(0, false);
        EXPECT_EQ(Height(), rows * 100);
    }
}

TEST_F(ListViewTest, ANewItemTakesThePlaceThatTheOrderGivesIt) {
    using enum UIListView::ChildOrderEnum;
    // Each case adds to the items of the cases before it. The same index 1 gives the end, the
    // front or the index itself, depending on the order.
    for (const auto& [order, place] : {std::pair{BottomToUp, 0}, {BottomToUp, 1}, {UpToBottom, 0}, {Custom, 1}}) {
        list.childOrder = order;
        const Node* item = list.Insert(1);
        RunFrames(1);
        EXPECT_EQ(item->SiblingIndex(), place);
    }

    // A template that puts nothing on its root yields no item, and the length stays at 4.
    list.listItem = [](Node&) {};
    EXPECT_FALSE(list.AddItem(0, false));
    EXPECT_EQ(list.GetLength(), 4);
}

TEST_F(ListViewTest, RemovedItemsComeBackOnceThreeAreParked) {
    // Each item is parked as soon as it is added. Three nodes get built, and the later rounds take
    // a parked one back, so eight rounds leave three children.
    for (int i = 0; i < 8; ++i) list.RemoveItem(*list.AddItem(0, false));
    EXPECT_EQ(list.contentRect->Children().size(), 3u);
    EXPECT_TRUE(list.AddItem(0, false)->IsActive());
}

TEST_F(ListViewTest, ItemsHearOfScrollingUntilTheyAreRemoved) {
    // The old template is copied into the lambda because this assignment replaces it; calling it
    // through the list would run the lambda again without end.
    list.listItem = [plain = list.listItem](Node& root) {
        plain(root);
        root.Add<Follower>();
    };
    auto* kept = list.AddItem<Follower>(0, false);
    auto* removed = list.AddItem<Follower>(0, false);
    list.RemoveItem(removed->node());
    Drag({0, 0}, {0, 200});
    EXPECT_EQ(kept->heard, 15);
    // The removed item is parked and not destroyed, so its record can still be read.
    EXPECT_EQ(removed->heard, 0);
}

using ViewPagerTest = CanvasFixture;

TEST_F(ViewPagerTest, PointsAreEvenAndTheEarlierWinsATie) {
    const std::vector<float> points = XUIUtils::SplitNumToRange(5);
    EXPECT_EQ(points, (std::vector{0.f, 0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_EQ(XUIUtils::SplitNumToRange(1), std::vector{0.f});
    // 0.375 lies midway between 0.25 and 0.5 and goes to the earlier point. 1.9 is 0.9 from the
    // last point and goes to 1, while 2 is a full 1 away and gives 0.
    for (const auto& [number, nearest] : {std::pair{0.375f, 0.25f}, {0.4f, 0.5f}, {1.9f, 1.f}, {2.f, 0.f}}) {
        EXPECT_EQ(XUIUtils::LimitDistence(number, points), nearest);
    }
}

TEST_F(ViewPagerTest, SwipesAndDotsTurnThePagesTogether) {
    auto& pager = *Instantiate(BuildUIViewPager, &canvas).GetInTree<UIViewPager>();
    std::vector<int> reached;
    pager.SetViewPagerEvent(nullptr, {pager, [&](int page) { reached.push_back(page); }});
    // The drag of 100 is too short and falls back to page 0, which is still reported; the drag of
    // 500 reaches page 1.
    for (float by : {-100, -500}) {
        Drag({0, 0}, {by, 0});
        RunSeconds(0.5);
    }
    EXPECT_EQ(pager.uiToggleRoot->GetSelectIndex(), 1);
    EXPECT_EQ(pager.scrollView->NormalizedPosition().x, 0.5f);

    pager.moveSpeed = 0.8f;
    Tap(pager.uiToggleRoot->m_Toggles[2]->node());
    // Left to itself, a drag this long would turn a page back, but it ends while the snap to page
    // 2 is running.
    Drag({0, 0}, {500, 0});
    RunSeconds(1);
    EXPECT_EQ(reached, (std::vector{0, 1, 2})) << "a drag that ends during a snap is ignored";
}

TEST_F(ViewPagerTest, AVerticalPagerCountsItsPagesFromTheTop) {
    auto& scroll = Box(canvas, {}, {800, 600}).Add<ScrollView>();
    auto& pager = scroll.node().Add<UIViewPager>();
    pager.direction = UIViewPager::MoveDirection::Vertical;
    pager.scrollView = scroll;
    pager.contentRect = scroll.AddContent();
    for (int i = 0; i < 4; ++i) pager.contentRect->AddChild("page");
    Drag({0, -200}, {0, 400});
    RunSeconds(1.3);
    EXPECT_EQ(pager.currentIndex, 1);

    pager.Move(3);
    RunSeconds(1.3);
    EXPECT_EQ(pager.currentIndex, 3);
    // Page 3 lies three views of 600 below the top.
    EXPECT_EQ(pager.contentRect->AnchoredPosition().y, 1800);
}

}  // namespace
}  // namespace qv
