/*
 * Checks the result screen after a run: which marks light up, how much gold is paid, and how the
 * multiplier wheel behaves around a video. The fixture loads a level, then shows the screen with
 * made-up run data, so no song has to be played. Tests tap buttons by name and read labels and
 * preferences. The PlayerGold preference starts out null, so its first value marks the moment of
 * payment.
 */
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "platform/widgets/Button.h"
#include "shell/state/GameCacheData.h"
#include "support/HeadlessGame.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/result/SettlementUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

class Settlement : public testing::Test {
protected:
    Settlement() { game.WaitForLevel(); }

    SettlementUIPanel& Settle(const BaseGameController::GameData& run) {
        UIRoot().GetInternalStartUIPanel()->Hide();
        UIRoot().GetSettlementUIPanel()->Show(run);
        return *UIRoot().GetSettlementUIPanel();
    }

    // std::stoi throws when the label does not begin with a number, so text such as "x3" has to be
    // compared as a string instead.
    int Number(const std::string& path) { return std::stoi(game.Text(path)); }

    HeadlessGame game{GameSetup::Undisturbed()};
};

TEST(MultiplierWheel, PaysTheBandUnderThePointer) {
    // An edge belongs to the band on its right: -331.1 still pays 3 while -331 pays 4, and 69.9
    // pays 5 while 70 pays 2.
    const std::pair<float, int> cases[] = {{-430, 3},  {-331.1f, 3}, {-331, 4}, {-203, 2},   {-65.1f, 2}, {-65, 5},
                                           {69.9f, 5}, {70, 2},      {200, 4},  {334.9f, 4}, {335, 3}};
    for (const auto& [x, multiple] : cases) EXPECT_EQ(SettlementUIPanel::MultipleAt(x), multiple) << x;
}

TEST_F(Settlement, RevealsTheHighestTierThatWasReached) {
    // Progress alone lights stars, and each pass moves up one group. One pass with progress 0.1
    // has not reached a crown yet, so the three stars of the finished pass show; with 0.7 two
    // crowns show.
    const struct {
        float progress;
        int passes;
        std::string group;
        int lit;
    } cases[] = {{0.29f, 0, "starGroup", 0}, {0.64f, 0, "starGroup", 1}, {0.65f, 0, "starGroup", 2},
                 {0.1f, 1, "starGroup", 3},  {0.7f, 1, "crownGroup", 2}, {0.7f, 2, "trophyGroup", 2},
                 {1, 2, "trophyGroup", 3}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.group + std::to_string(each.lit));
        Settle({.Progress = each.progress, .IsIfiniteMode = each.passes > 0, .IfiniteCount = each.passes});
        game.Wait(2);
        EXPECT_TRUE(game.IsShown("SettlementUIPanel/" + each.group));
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(game.IsShown("SettlementUIPanel/goSatr#" + std::to_string(i)), i <= each.lit);
    }
    // Runs with no passes lit at most 2, and the three stars of an endless run do not raise that.
    // The 9 is three full tiers of three marks each.
    EXPECT_EQ(game.Pref("NormalPatternStar_CoffinDanceMeme"), 2);
    EXPECT_EQ(game.Pref("MusicStarCrownCount_CoffinDanceMeme"), 9);
}

TEST_F(Settlement, AddsPickUpsAndEachBonusToTheBaseGold) {
    for (RoleAssets* item :
         {GameCacheData::Instance->GetSelectedRoleAssets(), GameCacheData::Instance->GetSelectedVehicleAssets()}) {
        item->RoleAttributeType = AttributeType::Gold;
        item->CoinPercent = 0.5f;
    }
    Settle({.Coin = 1000, .Progress = 1});
    EXPECT_FALSE(game.IsShown("noThanksButton"));
    game.TapWhenReady("noThanksButton");
    // The two halves are added, which doubles the gold: 2 * 1350 = 2700. Multiplying them would
    // give 1.5 * 1.5 * 1350, about 3037, which is outside the tolerance.
    EXPECT_NEAR(game.Pref("PlayerGold").Int(), 2 * 1350, 101);
    EXPECT_EQ(game.Pref("PlayerGold"), Number("plainGoldText"));
}

TEST_F(Settlement, SweepsOnAfterAVideoThatGaveNothing) {
    const Node& pointer = *Settle({.Progress = 1}).rewardsImage;
    for (const std::string outcome : {"skip", "fail", "none"}) {
        game.Do("ads " + outcome);
        game.Wait(3);
        game.Tap("ad_Button");
        game.Wait(2);
        const float before = pointer.AnchoredPosition().x;
        game.Wait(0.1);
        // Two readings 0.1 seconds apart differ only if the pointer is moving again.
        EXPECT_NE(pointer.AnchoredPosition().x, before) << outcome;
        EXPECT_TRUE(game.Pref("PlayerGold").IsNull()) << outcome;
    }
    EXPECT_TRUE(game.IsShown("goNewTips"));
}

TEST_F(Settlement, PaysWhatTheButtonShowedAndOnlyOnce) {
    Settle({.Progress = 1});
    game.Wait(1.2);
    game.Tap("ad_Button");
    const int offered = Number("playGoldText");
    // The lowest band pays 2, and the offer is a whole multiple of the plain gold, so the division
    // below gives back the multiple.
    EXPECT_GE(offered, 2 * Number("plainGoldText"));
    EXPECT_EQ(game.Text("multipleText"), "x" + std::to_string(offered / Number("plainGoldText")));
    game.WaitUntil([&] { return !game.Pref("PlayerGold").IsNull(); }, "the reward");
    // Both buttons are pressed again after the payment, and neither may add gold or a second
    // event.
    game.TapWhenReady("noThanksButton");
    game.Tap("ad_Button");
    game.Wait(3);

    EXPECT_EQ(game.Pref("PlayerGold"), offered);
    const auto grants = game.Events("Coins_Get");
    ASSERT_EQ(grants.size(), 1);
    EXPECT_EQ(grants[0]["CType"], "VictoryReward");
}

TEST_F(Settlement, ShowsTheMultiplePaidWhenTheRewardComesAfterTheClose) {
    const Node& pointer = *Settle({.Progress = 1}).rewardsImage;
    game.Wait(1.2);
    game.Do("ads late");
    game.Tap("ad_Button");
    const std::string multiple = game.Text("multipleText");
    const int offered = Number("playGoldText");
    const float pressedAt = pointer.AnchoredPosition().x;

    // The video closes first without paying and the wheel moves on. The reward that follows must
    // be worth what was offered at the press, not what the pointer has reached since.
    game.WaitUntil([&] { return pointer.AnchoredPosition().x != pressedAt; }, "the wheel to sweep on after the close");
    EXPECT_TRUE(game.Pref("PlayerGold").IsNull());
    game.WaitUntil([&] { return !game.Pref("PlayerGold").IsNull(); }, "the reward");
    EXPECT_EQ(game.Pref("PlayerGold"), offered);
    EXPECT_EQ(game.Text("multipleText"), multiple);
    EXPECT_EQ(Number("playGoldText"), offered);
    game.Wait(1);
    // The pointer is back exactly where it was at the press, and the second of waiting shows that
    // it rests there.
    EXPECT_EQ(pointer.AnchoredPosition().x, pressedAt);
}

TEST_F(Settlement, IgnoresARewardThatComesAfterThePlainGoldWasTaken) {
    SettlementUIPanel& result = Settle({.Progress = 1});
    game.Wait(1.2);
    game.Tap("ad_Button");
    const int plain = Number("plainGoldText");
    // Calling the handler directly takes the plain gold while the video is still under way,
    // without depending on whether a tap could reach the button.
    result.noThanksButton->onClick();
    game.Wait(3);
    EXPECT_EQ(game.Pref("PlayerGold"), plain);
}

}  // namespace
}  // namespace qv
