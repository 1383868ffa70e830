/*
 * Checks which screens open by themselves after a level loads and which offer a stored rotation
 * hands out next. Each test seeds a headless game with saved values, waits for the level, then
 * calls the controller or the rotation directly. Results are read from the root panel's pointers
 * or from the saved preferences, where the rotation keeps what is left of its order.
 */
#include <gmock/gmock.h>

#include "features/calendar/LoginRewardUIPanel.h"
#include "features/cardflip/DailyRewardUIPanel.h"
#include "shell/state/GameCacheData.h"
#include "support/HeadlessGame.h"
#include "support/Ownership.h"
#include "ui/popups/AutoUIPanelController.h"
#include "ui/popups/OfferRotation.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

using Offer = OfferRotation::Offer;

constexpr const char* kHomeOrder = "_HomePushAutoOrder_";

// The screens are made when they are first opened, so those that exist are those that have had their turn.
TEST(PopUpQueue, OpensTwoInTheirOrderAndNoMore) {
    HeadlessGame game(GameSetup::Undisturbed()
                          .With("AutoLoginUIPanelTimer_", "2027_2_28")
                          .With("PlayLevelNumber_", 8)
                          .With("RateUsNumber_", 0));
    game.WaitForLevel();
    AutoUIPanelController::Instance.NextAutoUIPanel();
    AutoUIPanelController::Instance.NextAutoUIPanel();
    // The lower sibling index belongs to the screen that was placed first. The third screen is
    // still null after both calls, so it had no turn.
    EXPECT_LT(UIRoot().loginRewardUIPanel->node().SiblingIndex(), UIRoot().dailyRewardUIPanel->node().SiblingIndex());
    EXPECT_FALSE(UIRoot().rateUsUIPanel);
}

TEST(PopUpQueue, OffersTheCardFlipAtLevelFiveAndEveryThirdAfter) {
    HeadlessGame game(GameSetup::Undisturbed().With("DailyRewardSumNumber", 8));
    game.WaitForLevel();
    const auto opensAt = [](int level) {
        GameCacheData::Instance->PlayLevelNumber = level;
        AutoUIPanelController::Instance.Init();
        return UIRoot().dailyRewardUIPanel != nullptr;
    };
    // The check is only whether the screen exists, so the refusals must come before the level that
    // makes it. Level 8 is refused while the saved number is 8, and 11, three further on, opens.
    for (const int level : {2, 4, 6, 7, 8, 10}) EXPECT_FALSE(opensAt(level)) << level;
    EXPECT_TRUE(opensAt(11));
}

TEST(OfferRotation, PassesOverWhatNoLongerHolds) {
    HeadlessGame game(GameSetup::Undisturbed().Mastered(4).With(kHomeOrder, "4_5_2_1"));
    game.WaitForLevel();
    OwnEverything();
    // With everything owned, 4 and 5 are dropped, 2 comes out as Challenge, and 1 alone stays
    // saved.
    EXPECT_EQ(OfferRotation(false).TakeNext(), Offer::Challenge);
    EXPECT_EQ(game.Pref(kHomeOrder), "1");

    // The last one is left out of the next round.
    EXPECT_EQ(OfferRotation(false).TakeNext(), Offer::LuckyWheel);
    EXPECT_THAT(game.Pref(kHomeOrder).Text(),
                testing::AllOf(testing::HasSubstr("2"), testing::Not(testing::HasSubstr("1"))));
}

TEST(OfferRotation, EndsWhenNothingHolds) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.WaitForLevel();
    OwnEverything();
    // Passing true makes the rotation use this second key. Each order ends as -1, even one that
    // was -1 already.
    for (const char* order : {"4_5", "3", "-1", ""}) {
        Prefs::SetString("_PushAutoOrder_", order);
        EXPECT_EQ(OfferRotation(true).TakeNext(), std::nullopt) << order;
        EXPECT_EQ(game.Pref("_PushAutoOrder_"), "-1") << order;
    }
}

TEST(OfferRotation, PutsANewFeatureFirstOnce) {
    HeadlessGame game(GameSetup::Undisturbed().Mastered(4).With(kHomeOrder, "0_0"));
    game.WaitForLevel();
    Prefs::SetInt("LuckyDrawStartShow_", 0);
    Prefs::SetInt("ChallengeLevelStartShow_", 0);
    // Both flags are 0, so each feature comes once ahead of the saved order, which is left
    // untouched.
    EXPECT_EQ(OfferRotation(false).TakeNext(), Offer::Challenge);
    EXPECT_EQ(OfferRotation(false).TakeNext(), Offer::LuckyWheel);
    EXPECT_EQ(game.Pref(kHomeOrder), "0_0");
}

}  // namespace
}  // namespace qv
