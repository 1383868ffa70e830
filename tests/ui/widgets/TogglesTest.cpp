/*
 * Checks a row of four toggles used as tabs or as a bounded multiple choice. Taps and direct calls
 * change the selection, and a callback records the indices that were reported, so each test can
 * compare what is selected with what was announced.
 */
#include "platform/scene/Template.h"
#include "support/CanvasFixture.h"
#include "ui/widgets/toggles/UIToggleRoot.h"
#include "ui/widgets/toggles/XUIToggle.h"

namespace qv {
namespace {

struct TogglesTest : CanvasFixture {
    UIToggleRoot& Make(ToggleType type) {
        const auto build = [&](Node& root) {
            root.Add<ToggleGroup>();
            // The toggles sit 100 apart, which is why a tap at index * 100 hits the middle of one.
            for (int i = 0; i < 4; ++i) Box(root, {i * 100, 0}, {100, 100}).Add<XUIToggle>();
            root.Add<UIToggleRoot>().toggleType = type;
        };
        auto& root = Instantiate<UIToggleRoot>(build, &canvas);
        root.SetToggleSelect({root, [this](int index) { reported.push_back(index); }});
        return root;
    }

    static void TapToggles(std::vector<int> indices) {
        for (int index : indices) Tap({index * 100, 0});
    }

    std::vector<int> reported;
};

TEST_F(TogglesTest, TabsKeepOneOnAndReportOnlyChanges) {
    UIToggleRoot& tabs = Make(ToggleType::Radio);
    RunFrames(1);
    EXPECT_EQ(tabs.GetSelectIndexs(), std::vector{0});

    // The second tap on 2 changes nothing and is not reported. SetToggleIndex(3) selects silently,
    // 4 and -1 are out of range and ignored, and the tap on 3 finds it already on. SelectToggle(0)
    // does report.
    TapToggles({2, 2, 1});
    tabs.SetToggleIndex(3);
    tabs.SetToggleIndex(4);
    tabs.SelectToggle(-1);
    TapToggles({3});
    EXPECT_EQ(tabs.GetSelectIndexs(), std::vector{3});
    tabs.SelectToggle(0);
    EXPECT_EQ(reported, (std::vector{2, 1, 0}));
}

TEST_F(TogglesTest, ATabChosenBeforeTheFirstFrameStaysChosen) {
    UIToggleRoot& tabs = Make(ToggleType::Radio);
    tabs.SetToggleIndex(3);
    // The first frame would otherwise select tab 0; the last choice made before it wins.
    tabs.SetToggleIndex(1);
    RunFrames(1);
    EXPECT_EQ(tabs.GetSelectIndexs(), std::vector{1});
}

TEST_F(TogglesTest, AMultipleChoiceReportsAndThenKeepsWithinItsBounds) {
    UIToggleRoot& choice = Make(ToggleType::Multiterm);
    choice.minSelect = 1;
    choice.maxSelect = 2;
    RunFrames(1);
    // Toggle 0 is on from the start, so 1 fills the limit of two. The tap on 3 is reported first
    // and then undone.
    TapToggles({1, 3});
    EXPECT_EQ(reported, (std::vector{1, 3}));
    EXPECT_EQ(choice.GetSelectIndexs(), (std::vector{0, 1}));

    // Turning 0 off leaves 1 alone, and the minimum of one keeps it on when it is tapped.
    TapToggles({0, 1});
    EXPECT_EQ(choice.GetSelectIndexs(), std::vector{1});
}

}  // namespace
}  // namespace qv
