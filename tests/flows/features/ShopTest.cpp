/*
 * Buys, previews and chooses cats and boards in the shop, and checks the stored choice, the cards,
 * the red dots and the reports. OpenShop comes first, Press works a control and gives the game
 * time to react, and Card builds the path of a piece of a card. Cards are addressed by their place
 * in the open tab, not by the name of the cat or board, so place 5 is cat 6 in one tab and board 7
 * in the other. Tests that look at the previewed models reach them through Shop().
 */
#include <gmock/gmock.h>

#include "features/shop/NewRoleShopUIPanel.h"
#include "shell/state/GameCacheData.h"
#include "support/CatOnTrack.h"
#include "support/HeadlessGame.h"
#include "support/Playtest.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;

void OpenShop(GameDriver& game) {
    game.WaitForLevel();
    game.TapWhenReady("shopButton");
    game.Wait(0.5);
}

// A new player's tabs list the cats 1, 2, 3, 5, 6, 11, 12 and the boards 1, 2, 3, 5, 7.
std::string Card(int place, const std::string& piece) { return "RoleItem#" + std::to_string(place) + "/" + piece; }

// Taps without waiting for the control to be ready, so the shop must already be open with the
// right tab in front.
void Press(GameDriver& game, const std::string& path) {
    game.Tap(path);
    game.Wait(1.5);
}

NewRoleShopUIPanel& Shop() { return *UIRoot().GetNewRoleShopUIPanel(); }

TEST(Shop, SellsACatForGoldAndPutsItOnTheTrackAtOnce) {
    HeadlessGame game(GameSetup::Undisturbed().With("PlayerGold", 800));
    OpenShop(game);
    // Drops the events of the launch and of opening the shop, so that the three counted below come
    // from the purchase.
    game.Events();
    Press(game, Card(2, "goldButton"));

    EXPECT_EQ(game.Pref("PlayerGold"), 0);
    EXPECT_EQ(game.Pref("RoleUnlock_2"), 1);
    EXPECT_EQ(CatOnTrack(), "2");
    EXPECT_TRUE(game.IsShown(Card(2, "goUse")));
    EXPECT_TRUE(game.IsShown("celebration"));
    auto events = game.Events();
    std::erase_if(events, [](const ReportedEvent& event) { return event.service != "analytics"; });
    // An assertion that stops the test, because the lines after it index the three events.
    ASSERT_EQ(events.size(), 3);
    EXPECT_THAT((std::vector{events[0].name, events[1].name, events[2].name}),
                ElementsAre("Coins_Use", "Skin_Get", "Skin_Use"));
    EXPECT_EQ(events[0]["CType"], "UnlockSkin");
    EXPECT_EQ(events[1]["Page"], "Store");

    game.Tap("NewRoleShopUIPanel/closeButton");
    OpenShop(game);
    // The celebration belongs to the purchase and must not return with the next visit.
    EXPECT_FALSE(game.IsShown("celebration"));

    // A tap anywhere on an owned card chooses it.
    Press(game, Card(1, "bgButton"));
    EXPECT_EQ(CatOnTrack(), "1");
    Press(game, Card(2, "selectButton"));
    game.Tap("NewRoleShopUIPanel/closeButton");
    game.StartRun();
    game.Steer(5);
    EXPECT_EQ(CatOnTrack(), "2");
    EXPECT_GT(game.State()["combo"].Int(), 0);
}

TEST(Shop, OffersFreeGoldToAPlayerWhoIsShort) {
    Playtest game(GameSetup::Undisturbed().With("PlayerGold", 599));
    OpenShop(game);
    Press(game, "tab1");
    // A plain tap, so that the tip is looked for at once and not after the wait in Press.
    game.Tap(Card(2, "goldButton"));
    EXPECT_TRUE(game.IsShown("goGoldTips"));
    EXPECT_EQ(game.Pref("PlayerGold"), 599);
    EXPECT_TRUE(game.Pref("VehicleUnlock_2").IsNull());

    Press(game, "GoldUIPanel/getButton");
    Press(game, Card(2, "goldButton"));
    EXPECT_EQ(game.Pref("SetSelectedVehicle_id"), "2");
    EXPECT_EQ(game.Pref("VehicleUnlock_2"), 1);
    // The cat and the board are both named "2", so this makes sure that the board was not stored
    // as a cat.
    EXPECT_TRUE(game.Pref("RoleUnlock_2").IsNull());
}

// The fifth card of either tab takes three videos, and gives a heart.
TEST(Shop, CountsVideosAcrossARelaunch) {
    struct Case {
        const char *tab, *adsType, *selection, *name;
    };
    for (const Case& c : {Case{"tab0", "AdSkinStore", "SetSelectedRole_id", "6"},
                          Case{"tab1", "AdStoreSkate", "SetSelectedVehicle_id", "7"}}) {
        SCOPED_TRACE(c.adsType);
        Playtest game(GameSetup::Undisturbed());
        OpenShop(game);
        Press(game, c.tab);
        EXPECT_EQ(game.Text(Card(3, "adButton")), "Free");
        Press(game, Card(5, "adButton"));
        EXPECT_EQ(game.Text(Card(5, "adButton")), "1/3");

        game.Relaunch();
        // The first video was watched before the relaunch. The next one counts as number 2 and
        // changes no selection, and the third gives the prize, which fails if the count was lost.
        OpenShop(game);
        Press(game, c.tab);
        // Read before the second video, so the single heart gained has to cover both remaining
        // videos.
        const int hearts = game.State()["hp"].Int();
        Press(game, Card(5, "adButton"));
        const auto clicks = game.Events("Ads_Click");
        ASSERT_EQ(clicks.size(), 1);
        EXPECT_EQ(clicks[0]["AdsType"], c.adsType);
        EXPECT_EQ(clicks[0]["AdsNumNow"], 2);
        EXPECT_EQ(game.Pref(c.selection), "1");
        Press(game, Card(5, "adButton"));
        EXPECT_EQ(game.Pref(c.selection), c.name);
        EXPECT_EQ(game.State()["hp"], hearts + 1);
    }
}

TEST(Shop, GivesNothingForAVideoThatWasNotWatched) {
    for (const std::string outcome : {"none", "fail", "skip"}) {
        SCOPED_TRACE(outcome);
        GameSetup setup = GameSetup::Undisturbed();
        setup.ads = outcome;
        Playtest game(setup);
        OpenShop(game);
        Press(game, Card(3, "adButton"));
        EXPECT_EQ(game.IsShown("NewRoleShopUIPanel/goAdTips"), outcome == "none");
        // An unwatched video must not even be counted towards the card.
        EXPECT_TRUE(game.Pref("AdUnlockRoleNumber_3").IsNull());

        game.Do("ads ready");
        game.Wait(70);
        Press(game, Card(3, "adButton"));
        EXPECT_EQ(game.Pref("SetSelectedRole_id"), "3");
    }
}

TEST(Shop, PreviewsWithoutChoosingAndKeepsARiderOnTheBoard) {
    HeadlessGame game(GameSetup::Undisturbed().With("RoleUnlock_2", 1));
    OpenShop(game);
    Press(game, Card(3, "bgButton"));
    EXPECT_EQ(Shop().goRole->name, "3");
    EXPECT_EQ(CatOnTrack(), "1");
    game.Do("shot " + game.DataFolder() + "/preview.png");

    Press(game, "tab1");
    // Stops the test if there is no rider, because the next lines go through the reference.
    ASSERT_TRUE(Shop().goVehicleRole);
    EXPECT_TRUE(Shop().goVehicleRole->IsActiveInHierarchy());
    EXPECT_FALSE(Shop().goRole->IsActive());
    Press(game, Card(2, "bgButton"));
    EXPECT_EQ(Shop().goVehicle->name, "2");
    // The rider is the chosen cat 1, not cat 3, which was merely previewed in the other tab.
    EXPECT_EQ(Shop().goVehicleRole->name, "1");

    Press(game, "tab0");
    // Coming back to a tab drops the preview and shows the chosen cat again; the same holds for
    // the board below.
    EXPECT_EQ(Shop().goRole->name, "1");
    Press(game, Card(2, "selectButton"));
    Press(game, "tab1");
    EXPECT_EQ(Shop().goVehicle->name, "1");
    EXPECT_EQ(Shop().goVehicleRole->name, "2");

    Press(game, "NewRoleShopUIPanel/closeButton");
    // Closing removes the preview models, so opening the shop again has to build them anew for
    // both tabs.
    EXPECT_TRUE(Shop().goParentLeft->Children().empty());
    OpenShop(game);
    EXPECT_TRUE(Shop().goRole->IsActiveInHierarchy());
    Press(game, "tab1");
    EXPECT_TRUE(Shop().goVehicle->IsActiveInHierarchy());
}

TEST(Shop, ClearsItsRedDotsOnceEverythingWasLookedAt) {
    GameSetup setup = GameSetup::Undisturbed();
    // Marks the cats after the first as looked at, which leaves red dots on the boards alone.
    for (const std::string cat : {"2", "3", "5", "6", "11", "12"}) setup.prefs["StartSelectedRole_" + cat] = 1;
    Playtest game(setup);
    OpenShop(game);
    EXPECT_FALSE(game.IsShown("goRoleRed"));
    Press(game, "tab1");
    for (int place = 2; place <= 5; ++place) {
        // The dot on the tab must last until the final card: it is still expected at place 5 and
        // gone after that card is tapped.
        EXPECT_TRUE(game.IsShown("goRoleVehicle"));
        EXPECT_TRUE(game.IsShown(Card(place, "goRed")));
        game.Tap(Card(place, "bgButton"));
    }
    EXPECT_FALSE(game.IsShown("goRoleVehicle"));

    std::vector<std::string> offers;
    for (const auto& event : game.Events("Ads_Show")) offers.push_back(event["AdsType"].Text());
    // Several cards in a tab offer videos, but the offer is reported once per tab.
    EXPECT_THAT(offers, Contains("AdSkinStore").Times(1));
    EXPECT_THAT(offers, Contains("AdStoreSkate").Times(1));
    game.Tap("NewRoleShopUIPanel/closeButton");
    EXPECT_FALSE(game.IsShown("goShopRedPoint"));
}

TEST(Shop, ScrollsToTheLastCatWhenEverythingIsOwned) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.WaitForLevel();
    GameCacheData& cache = *GameCacheData::Instance;
    for (const RoleAssets& cat : cache.Roles) cache.SetRoleUnlock(cat.Name, 1);
    for (const RoleAssets& board : cache.Vehicles) cache.SetVehicleUnlock(board.Name, 1);
    game.Events();
    OpenShop(game);
    for (const char* offer : {"goldButton", "adButton", "goUnlock"}) {
        EXPECT_FALSE(game.IsShown(std::string("NewRoleShopUIPanel/") + offer));
    }
    EXPECT_TRUE(game.Events("Ads_Show").empty());

    // The pointer is put over the list before the wheel turns. The last card then in view must be
    // the last cat in the cache.
    game.Do("move 270 800");
    game.Do("wheel -40");
    game.Wait(2);
    Press(game, game.Shown("NewRoleShopUIPanel/list").back()["path"].Text());
    EXPECT_EQ(CatOnTrack(), cache.Roles.back().Name);
    Press(game, "tab1");
    Press(game, Card(2, "selectButton"));
}

TEST(Shop, PadsItsGridWithBlankPatchCards) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.WaitForLevel();
    GameCacheData& cache = *GameCacheData::Instance;
    // The patch entry has to exist before the shop opens. It is a copy of a board under another
    // name, and the board itself keeps its own.
    cache.patchTail.push_back(cache.Vehicles[1]);
    cache.patchTail[0].Name = "99999";
    OpenShop(game);
    Press(game, "tab1");
    // The five boards are followed by blanks at places 6 to 8, and place 9 stays empty. One patch
    // entry is enough for the three blanks.
    EXPECT_TRUE(game.IsShown(Card(8, "head")));
    EXPECT_FALSE(game.IsShown(Card(9, "head")));
    for (const char* piece : {"goldButton", "goUnlock", "goRed"}) EXPECT_FALSE(game.IsShown(Card(6, piece)));
}

}  // namespace
}  // namespace qv
