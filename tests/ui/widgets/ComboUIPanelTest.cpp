/*
 * Checks one judgement pop-up from its choice of sprite through its rise and fade to its return to
 * the pool.
 */
#include "platform/graphics/camera/Camera.h"
#include "shell/state/GameCacheData.h"
#include "support/CanvasFixture.h"
#include "templates/widgets/WidgetTemplates.h"
#include "ui/widgets/combo/ComboItem.h"
#include "ui/widgets/combo/ComboUIPanel.h"

namespace qv {
namespace {

using ComboUIPanelTest = CanvasFixture;

TEST_F(ComboUIPanelTest, JudgementsRiseFadeAndAreUsedAgainInOrder) {
    Node::Create("Camera").Add<Camera>();
    // Scene index 1 is the reason why the sprites are compared with allComboData[1] below.
    Node::Create("Store").Add<GameCacheData>().sceneIndex = 1;
    auto& panel = Instantiate<ComboUIPanel>(BuildComboUIPanel, &canvas);
    panel.Init();
    // 1, 2 and -1 choose the first, second and miss sprites, and 7 leaves the sprite empty. A
    // frame apart, none has finished, so four separate items are needed.
    for (int number : {1, 2, -1, 7}) {
        panel.Show({0, 0, 10}, number);
        RunFrames(1);
    }
    const std::vector<ComboItem*> items = panel.node().GetAllInTree<ComboItem>();
    const ComboData& set = panel.allComboData[1];
    const Sprite expected[] = {set.prefact, set.great, set.miss, {}};
    ASSERT_EQ(items.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(items[i]->head->sprite == expected[i]) << i;

    RunSeconds(1.35);
    EXPECT_TRUE(items[0]->node().IsActive());
    RunSeconds(0.25);
    EXPECT_FALSE(items[0]->node().IsActive());
    EXPECT_NEAR(items[0]->node().AnchoredPosition().y, 150, 0.01);
    EXPECT_FLOAT_EQ(items[0]->node().LocalScale().x, 0.85f);
    EXPECT_EQ(items[0]->head->color.a, 0);
    // Finished items are handed out oldest first, and the second call moves on to the next one.
    EXPECT_EQ(&panel.GetPool(), items[0]);
    EXPECT_EQ(&panel.GetPool(), items[1]);
}

}  // namespace
}  // namespace qv
