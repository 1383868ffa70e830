// What the screens that sell and give tell the services, and what the developer switch waives on them.
#include <gmock/gmock.h>

#include <regex>

#include "features/offers/PushUIPanel.h"
#include "support/CatOnTrack.h"
#include "support/HeadlessGame.h"
#include "support/HouseFixture.h"
#include "support/Ownership.h"
#include "support/ServiceRecords.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Starting from zero gold makes the CoinAll of a first payment equal to its CoinNum.
GameSetup Player() { return GameSetup::Undisturbed().With("PlayerGold", 0); }

// The last claim lies on the day before, so the next day of the calendar is due: 1 claimed opens
// day 2, and 3 claimed opens day 4.
GameSetup WithCalendarAt(int claimed) {
    return Player()
        .With("AutoLoginUIPanelTimer_", "-1")
        .With("LoginReward_", "2027_2_28")
        .With("LoginRewardUnlockNumber_", claimed);
}

GameSetup AsDeveloper(GameSetup setup) {
    setup.settings = R"({"developer": {"isDebug": true}})";
    // Without videos to watch, whatever a video button still gives must come from the switch.
    setup.ads = "none";
    return setup;
}

// The videos, the gold and the prizes reported since the last call, without the name of the current song.
Lines Dealings(HeadlessGame& game) {
    const std::regex wanted(
        "^(show format='REWARDED'|Ads_Return|Coins_|Skin_|Unclock_|Login_Bonus|Seat_Unlock|Funish_End)");
    // Built anew on each call because the current song changes. A song that is itself a prize
    // keeps its name in the record, as TangoDelGato does below.
    const std::regex song(" Name='" + game.State()["song"].Text() + "'");
    Lines lines;
    // Taking the records uses them up, including the lines that are filtered out, so the next call
    // starts from here.
    for (const std::string& line : TakeRecords(game)) {
        if (std::regex_search(line, wanted)) lines.push_back(std::regex_replace(line, song, ""));
    }
    return lines;
}

// Returns what this tap caused, provided that the records were taken before it. Calls that ignore
// the result still serve to clear them for the next check.
Lines Press(HeadlessGame& game, const std::string& path, double seconds = 1.5) {
    game.TapWhenReady(path);
    game.Wait(seconds);
    return Dealings(game);
}

TEST(PrizeReports, TheShopCountsTheBoardsForABoard) {
    // Cats 2 and 3 are there to tell the counts apart: with the first cat they make 3, while the
    // first board and the new one make the 2 that is expected.
    HeadlessGame game(Player().With("RoleUnlock_2", 1).With("RoleUnlock_3", 1));
    game.WaitForLevel();
    Press(game, "shopButton");
    Press(game, "tab1");
    EXPECT_THAT(Press(game, "RoleItem#3/adButton"),
                ElementsAre("show format='REWARDED' placement='Skin_Store'",
                            "Ads_Return AdsType='AdStoreSkate' AdsNumAll=1 AdsNumNow=1",
                            "Skin_Get SkinNum=2 CType='AD' Skin='3' Page='Store' SkinType='Skate'",
                            "Skin_Use SkinNum=2 CType='Normal' Skin='3' Page='Store' SkinType='Skate'"));
}

TEST(PrizeReports, TheWheelCountsTheCatsEvenForABoard) {
    // Cats 1, 2 and 10 make the 3 that is reported, where the boards would make 2. Owning cat 10
    // also takes it off the wheel, so the free draw gives board 6.
    HeadlessGame game(Player().Mastered(2).With("RoleUnlock_2", 1).With("RoleUnlock_10", 1));
    game.WaitForLevel();
    Press(game, "goLuckyDraw");
    // The prize is reported after the wheel has stopped, hence the 5 seconds. The video draw below
    // is read after 1.5, while the wheel still turns, and so lists no prize.
    EXPECT_THAT(Press(game, "GoLuckyDraw/freeButton", 5),
                ElementsAre("Skin_Get SkinNum=3 CType='' Skin='6' Page='LuckySpin' SkinType='Skate'",
                            "Skin_Use SkinNum=3 CType='Normal' Skin='6' Page='LuckySpin' SkinType='Skate'"));
    Press(game, "closeButton_2");
    EXPECT_THAT(Press(game, "GoLuckyDraw/PlayVideoButton"),
                ElementsAre("show format='REWARDED' placement='Lucky_Turntable'",
                            "Ads_Return AdsType='AdLuckySpin' AdsNumAll=1 AdsNumNow=1"));
}

TEST(PrizeReports, TheCardsNameTheirPageAndTheirVideo) {
    HeadlessGame game(Player().With("PlayLevelNumber_", 5));
    game.WaitForLevel();
    game.Wait(1);
    EXPECT_THAT(Press(game, "DailyRewardUIPanel/rewardButton"),
                ElementsAre("Skin_Get SkinNum=2 CType='Ticket' Skin='7' Page='Ticket' SkinType='Skin'",
                            "Skin_Use SkinNum=2 CType='Normal' Skin='7' Page='Ticket' SkinType='Skin'"));
    EXPECT_EQ(CatOnTrack(), "7");
    EXPECT_THAT(Press(game, "DailyRewardUIPanel/playVideoButton"),
                ElementsAre("show format='REWARDED' placement='Daily_Reward'",
                            "Ads_Return AdsType='AdFlop' AdsNumAll=1 AdsNumNow=1"));
}

TEST(PrizeReports, ADoubledCalendarDayGivesItsCatOnce) {
    HeadlessGame game(WithCalendarAt(1));
    game.WaitForLevel();
    // Doubling shows in the gold alone, which carries IsDouble=true; a second Skin_Get would break
    // the exact list.
    EXPECT_THAT(Press(game, "doubleRewardButton"),
                ElementsAre("show format='REWARDED' placement='Login_Reward'",
                            "Ads_Return AdsType='AdDailyDouble' AdsNumAll=1 AdsNumNow=1",
                            "Skin_Get SkinNum=2 CType='Loginfree' Skin='9' Page='Loginfree' SkinType='Skin'",
                            "Skin_Use SkinNum=2 CType='Normal' Skin='9' Page='Loginfree' SkinType='Skin'",
                            "Coins_Get CoinAll=200 CoinNum=200 CType='LoginFree' IsDouble=true",
                            "Login_Bonus Bonus=2 Ctype='Skin'"));
    EXPECT_EQ(CatOnTrack(), "9");
}

TEST(PrizeReports, ACalendarSongThatIsOwnedAlreadyStillBringsItsGold) {
    HeadlessGame game(WithCalendarAt(3));
    game.WaitForLevel();
    // Owned before the claim, the song is still reported as unlocked, and its 200 gold is paid all
    // the same.
    OwnEverything();
    EXPECT_THAT(Press(game, "LoginRewardUIPanel/rewardButton", 4),
                ElementsAre("Unclock_Suc Name='TangoDelGato' CType='LoginFree' Scene=1",
                            "Coins_Get CoinAll=200 CoinNum=200 CType='LoginFree' IsDouble=false",
                            "Login_Bonus Bonus=4 Ctype='Song'"));
    EXPECT_FALSE(game.OnScreen("LoginRewardUIPanel"));
}

TEST(PrizeReports, AnOfferOfGoldIsAPackage) {
    HeadlessGame game(Player());
    game.WaitForLevel();
    UIRoot().GetPushUIPanel()->AutoShow(LandRweardType::Diamond, false, true);
    EXPECT_THAT(Press(game, "PushUIPanel/adButton"),
                ElementsAre("show format='REWARDED' placement='Push_Reward'",
                            "Ads_Return AdsType='AdPackage' AdsNumAll=1 AdsNumNow=1",
                            "Coins_Get CoinAll=600 CoinNum=600 CType='Package' IsDouble=false"));
}

TEST(PrizeReports, TheHouseNamesEachPieceSeatAndCat) {
    // The gold is just enough for the purchases below: 1300 - 200 for the sofa, - 300 for the seat
    // and - 800 for the cat leaves 0.
    HeadlessGame game(Householder(1300));
    EnterHouse(game);
    EXPECT_THAT(Dealings(game), Contains("Seat_Unlock Floor=1 Seat='1' Ctype='Free'"));

    Press(game, "floor1/sofa");
    EXPECT_THAT(Press(game, "option2/goldButton"),
                ElementsAre("Coins_Use CoinAll=1100 CoinNum=200 Scene=5 CType='SeatUnlock'",
                            "Funish_End Floor=1 Seat='sofa' FunishNum=1"));
    Press(game, "floor1/seat2");
    EXPECT_THAT(Press(game, "roleGoldButton"),
                ElementsAre("Coins_Use CoinAll=800 CoinNum=300 Scene=5 CType='SeatUnlock'",
                            "Seat_Unlock Floor=1 Seat='2' Ctype='Coin'"));
    // FunishNum counts the sofa and the cat placed on seat 2. Buying the seat itself did not raise
    // it.
    EXPECT_THAT(Press(game, "goRoleList/cat#2/goldButton"),
                ElementsAre("Coins_Use CoinAll=0 CoinNum=800 Scene=5 CType='SeatSkin'",
                            "Skin_Get SkinNum=2 CType='Funish' Skin='2' Page='Funish' SkinType='Skin'",
                            "Funish_End Floor=1 Seat='2' FunishNum=2"));
    Press(game, "floor1/seat3");
    // Seat 3 takes two videos. The records of the first are dropped here, so the list below shows
    // the second, with both counts at 2 and the seat unlocked.
    Press(game, "goRoleListLock/adButton");
    EXPECT_THAT(Press(game, "goRoleListLock/adButton"),
                ElementsAre("show format='REWARDED' placement='CatBuild'",
                            "Ads_Return AdsType='AdSeatUnlock' AdsNumAll=2 AdsNumNow=2",
                            "Seat_Unlock Floor=1 Seat='3' Ctype='Ad'"));

    game.Tap("CatHouseBuildingUIPanel/closeButton");
    game.Wait(2);
    // Banners do not pass the filter in Dealings, so the records of the ads service are read
    // directly.
    EXPECT_THAT(TakeRecords(game, "ads"), Contains(testing::StartsWith("show format='BANNER'")));
}

TEST(DeveloperSwitch, FurnishesTheHouseAndFillsTheShopForNothing) {
    HeadlessGame game(AsDeveloper(Householder(0)));
    EnterHouse(game);
    Press(game, "floor1/sofa");
    // The same purchase as in the test above, but without a Coins_Use record, since nothing is
    // paid.
    EXPECT_THAT(Press(game, "option2/goldButton"), ElementsAre("Funish_End Floor=1 Seat='sofa' FunishNum=1"));
    Press(game, "floor1/seat2");
    // The seat opens without any report, and the cat can then be placed on it through the video
    // button although there are no videos.
    EXPECT_THAT(Press(game, "roleGoldButton"), IsEmpty());
    EXPECT_THAT(Press(game, "goRoleList/cat#3/adButton"), Contains("Funish_End Floor=1 Seat='2' FunishNum=2"));

    Press(game, "CatHouseBuildingUIPanel/closeButton");
    Press(game, "shopButton");
    EXPECT_EQ(game.Pref("RoleUnlock_14"), 1);
    EXPECT_EQ(game.Pref("VehicleUnlock_8"), 1);
    // Still zero, so the house and the shop were filled without gold being handed out or spent.
    EXPECT_EQ(game.Pref("PlayerGold"), 0);
}

}  // namespace
}  // namespace qv
