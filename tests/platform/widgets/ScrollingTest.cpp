/*
 * Checks a recycling list and a carousel under drags, flings, wheel turns and direct positioning.
 * The list asks the fixture's callbacks for its cell count, heights and views, and each view is
 * named after the index it shows, so hit tests and clicks reveal which cell is where. The carousel
 * test links a carousel to a view whose cells record the position they are given.
 */
#include "platform/widgets/Button.h"
#include "platform/widgets/scrolling/Carousel.h"
#include "platform/widgets/scrolling/CarouselView.h"
#include "platform/widgets/scrolling/RecyclingScroller.h"
#include "support/CanvasFixture.h"

namespace qv {
namespace {

// A window of 1000 on a hundred buttons of 200, each named after its index.
struct ScrollingTest : CanvasFixture {
    ScrollingTest() {
        list.cellCount = [this] { return count; };
        list.cellHeight = [](int) { return 200.f; };
        list.cellView = [this](int index) {
            // A view taken here may have served another index, so it is renamed each time. The
            // click handler reads the name when clicked, and so reports the current index.
            Node& view = list.TakeCell(row);
            view.name = std::to_string(index);
            return &view;
        };
        list.ReloadData();
    }

    // Grows as the content moves up; 0 shows the top of the list.
    float Scrolled() const { return list.content->AnchoredPosition().y; }

    int count = 100;
    std::string clicked;
    Template row = [this](Node& root) {
        root.Add<Button>().onClick.Add(root, [this, &root] { clicked += root.name; });
    };
    RecyclingScroller& list = Box(canvas, {0, 0}, {800, 1000}).Add<RecyclingScroller>();
};

TEST_F(ScrollingTest, ADragScrollsAndCancelsThePressButAWobbleDoesNot) {
    Drag({0, -400}, {50, 600});
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 600, 1);
    EXPECT_EQ(list.content->AnchoredPosition().x, 0);
    EXPECT_EQ(clicked, "");

    Drag({0, 400}, {5, 10});
    // The point is 100 below the window's top, and 600 are scrolled away: 700 / 200 falls in cell
    // 3.
    EXPECT_EQ(clicked, "3");
}

TEST_F(ScrollingTest, AFlingFliesOnUntilAPressCatchesIt) {
    Press({0, -400});
    Slide({0, 400});
    Release();
    RunSeconds(0.3);
    // More than the finger travelled, so the rest came from the fling.
    EXPECT_GT(Scrolled(), 1000);

    Tap({0, 0});
    const float caught = Scrolled();
    RunSeconds(0.5);
    EXPECT_EQ(Scrolled(), caught);
    // The press that catches a moving list must not click the button under it.
    EXPECT_EQ(clicked, "");
}

TEST_F(ScrollingTest, TheEndsStretchAndSpringBackAndStopTheWheel) {
    Press({0, 400});
    Slide({0, -600});
    // Past the top the content follows the finger only in part: well short of the 600 pulled.
    EXPECT_LT(Scrolled(), -100);
    EXPECT_GT(Scrolled(), -400);
    Release();
    RunSeconds(1.5);
    EXPECT_EQ(Scrolled(), 0);

    Input::PushWheel(-1000);
    RunSeconds(1.5);
    // The end lies at 100 * 200 - 1000 = 19000, however far the wheel is turned.
    EXPECT_NEAR(Scrolled(), 19000, 0.5);
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-4);
}

TEST_F(ScrollingTest, OnlyTheCellsInSightHaveViews) {
    for (float position = 1; position >= 0; position -= 0.013f) {
        list.SetVerticalPosition(position);
        RunFrames(1);
        // Just inside both edges and the middle. With 247 scrolled, y = 499 gives 248 / 200, cell
        // 1, and y = -499 gives 1246 / 200, cell 6.
        for (float y : {499.f, 0.f, -499.f}) {
            ASSERT_EQ(Canvas::HitTest({0, y})->name, std::to_string(static_cast<int>((Scrolled() + 500 - y) / 200)));
        }
    }
    // A window of five cells can touch six when it cuts through the first and last.
    EXPECT_LE(list.content->Children().size(), 6u);

    // Both lists are shorter than the window, so the old offset must fall back to 0.
    for (int shorter : {2, 0}) {
        count = shorter;
        list.ReloadData();
        RunFrames(5);
        EXPECT_EQ(std::ssize(list.VisibleCells()), shorter);
        EXPECT_EQ(Scrolled(), 0);
    }
}

struct Head : CarouselCell {
    void UpdatePosition(float position) override { place = position; }
    float place = 0;
    int item = -1;
};

struct Heads : CarouselView {
    // The cast holds because the cell template adds a `Head` to each cell.
    void BindCell(CarouselCell& cell) override { static_cast<Head&>(cell).item = cell.index; }
};

TEST_F(ScrollingTest, ACarouselRestsOnAWholeItemInTheMiddleOfItsWindow) {
    auto& carousel = Box(canvas, {0, 0}, {1080, 400}).Add<Carousel>();
    auto& heads = carousel.node().Add<Heads>();
    int selected = -1;
    heads.cellTemplate = [](Node& root) { root.Add<Head>(); };
    carousel.onPositionChanged = {heads, [&](float position) { heads.UpdatePosition(position); }};
    carousel.onSelectionChanged = {heads, [&](int index) { selected = index; }};
    carousel.SetItemCount(9);
    heads.SetItemCount(9);

    for (const auto& [by, expected] : {std::pair{500, 0}, {-700, 2}, {100, 2}, {-1400, 7}, {-1400, 8}}) {
        Drag({0, 0}, {by, 0});
        RunSeconds(0.5);
        EXPECT_EQ(selected, expected);
        // Up to two neighbours show on each side of the middle one, fewer at the ends: item 7 of 0
        // to 8 gives 2 + 1 + 1.
        EXPECT_EQ(std::ssize(heads.VisibleCells()), std::min(expected, 2) + 1 + std::min(8 - expected, 2));
        for (CarouselCell* cell : heads.VisibleCells()) {
            const auto& head = static_cast<Head&>(*cell);
            // The middle of the window is 0.5 and items are 0.2 apart, so the next one rests at
            // 0.7.
            EXPECT_NEAR(head.place, 0.5f + 0.2f * (head.item - expected), 1e-4);
        }
    }
}

}  // namespace
}  // namespace qv
