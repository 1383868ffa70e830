/*
 * Plays through the free gold offer on the home screen: the reward with its flying coins, and the
 * daily limit with its reset. Saved preferences set the starting point, and the tests tap through
 * the panels as a player would.
 */
#include <gtest/gtest.h>

#include "support/HeadlessGame.h"
#include "ui/currency/GoldUIPanel.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

TEST(FreeGold, FliesFromThePanelToTheBar) {
    HeadlessGame game(GameSetup::Undisturbed().With("PlayerGold", 40));
    game.WaitForLevel();
    game.TapWhenReady("coinsButton");
    game.TapWhenReady("GoldUIPanel/getButton");
    // A reference to the live list, so it shows the coins as they come and go.
    const auto& coins = UIRoot().GetTokensUIPanel()->tokenParent->Children();
    game.WaitUntil([&] { return !coins.empty(); }, "the coins");
    EXPECT_LT(glm::distance(coins[0]->Position(), UIRoot().GetGoldUIPanel()->startVec->Position()), 30);
    // The bar keeps the old amount while the coins are on their way; the 300 shows after they
    // land.
    EXPECT_EQ(game.Text("coinsText"), "40");

    game.Wait(3);
    EXPECT_EQ(game.Text("coinsText"), "340");
    EXPECT_EQ(game.Pref("PlayerGold"), 340);
    EXPECT_TRUE(coins.empty());
}

TEST(FreeGold, RunsOutAfterFiveGrantsUntilTheNextDay) {
    // Four grants are already used, so the one taken below is the fifth.
    HeadlessGame game(GameSetup::Undisturbed().With("GoldAdNumber_", 4).With("GoldAdUpDataTime_", "2027_3_1"));
    game.WaitForLevel();
    game.TapWhenReady("coinsButton");
    game.TapWhenReady("GoldUIPanel/getButton");
    game.Wait(3);
    EXPECT_FALSE(game.IsShown("goRad"));
    // Asking for the panel directly must not open it either.
    UIRoot().GetGoldUIPanel()->Init(true);
    EXPECT_FALSE(game.OnScreen("GoldUIPanel"));

    const auto isOfferedOn = [&](const std::string& date) {
        game.Do("clock " + date);
        game.TapWhenReady("coinsButton");
        const bool offered = game.IsShown("GoldUIPanel/getButton");
        game.TapWhenReady("GoldUIPanel/closeButton");
        return offered;
    };
    // An earlier date must not renew the offer, though its day of the month, 20, is higher than
    // the saved 1.
    EXPECT_FALSE(isOfferedOn("2027-02-20T09:00:00"));
    EXPECT_FALSE(isOfferedOn("2027-03-01T23:59:00"));
    EXPECT_TRUE(isOfferedOn("2027-03-02T00:00:01"));
    EXPECT_EQ(game.Pref("GoldAdNumber_"), 0);
}

}  // namespace
}  // namespace qv
