/*
 * Checks where layout groups put their children and how groups that fit their contents size
 * themselves. Each test changes the tree, runs a single frame and reads the result, so nested
 * groups have to settle within that frame.
 */
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "support/CanvasFixture.h"

namespace qv {
namespace {

using LayoutGroupTest = CanvasFixture;

TEST_F(LayoutGroupTest, ARowCentresItsActiveChildrenAndOtherwiseLeavesThemAlone) {
    Node& row = Box(canvas, {0, 0}, {0, 0}).Add<RowLayout>(20).node();
    Node& backing = row.AddChild("backing").Stretch(-10);
    Node& first = Box(row, {}, {100, 50}).SetPivot({0, 0});
    Node& second = Box(row, {}, {200, 80}).SetAnchor({1, 1});
    RunFrames(1);
    // The contents are 100 + 20 + 200 = 320 wide and start at -160, which puts the centres at -110
    // and 60 whatever the children's pivots and anchors. The stretched backing takes no place in
    // the row.
    EXPECT_EQ(first.WorldRect().Center(), Vec2(-110, 0));
    EXPECT_EQ(second.WorldRect().Center(), Vec2(60, 0));
    EXPECT_EQ(backing.WorldRect().Center(), Vec2(0, 0));

    // A position set by hand survives a frame in which nothing else changed; hiding a sibling then
    // lays the row out again.
    second.SetAnchoredPosition({5, 5});
    RunFrames(1);
    EXPECT_EQ(second.AnchoredPosition(), Vec2(5, 5));

    first.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(second.WorldRect().Center(), Vec2(0, 0));
}

TEST_F(LayoutGroupTest, NestedGroupsFitTheirContentsWithinOneStep) {
    auto& column = Box(canvas, {0, 0}, {500, 0}).SetPivot({0.5f, 1}).Add<ColumnLayout>(10);
    auto& grid = Box(column.node(), {}, {500, 0}).Add<GridLayout>(2, Vec2(100, 100), Vec2(20, 20));
    auto& row = Box(column.node(), {}, {0, 60}).Add<RowLayout>();
    column.fitSize = grid.fitSize = row.fitSize = true;
    column.padding = Vec4(5);
    for (int i = 0; i < 3; ++i) grid.node().AddChild("cell");
    auto& label = Box(row.node(), {}, {0, 60}).Add<Label>("2450");
    label.fitWidth = 300;
    RunFrames(1);

    EXPECT_EQ(column.node().Size().y, 5 + 220 + 10 + 60 + 5);
    // The third cell opens the grid's second row: x is -110 + 50, and y is 5 + 100 + 20 + 50 below
    // the column's top, which its pivot holds at 0.
    EXPECT_EQ(grid.node().Children()[2]->WorldRect().Center(), Vec2(-60, -175));
    EXPECT_FLOAT_EQ(row.node().Size().x, label.PreferredWidth());
    EXPECT_EQ(label.Layout().size, label.size);

    label.text = "a text that is far too long for its place";
    RunFrames(1);
    // `fitWidth` caps the label, and the row around it, at 300.
    EXPECT_EQ(row.node().Size().x, 300);
}

}  // namespace
}  // namespace qv
