/*
 * Unlocks songs of the events tab with gold and with videos, and checks the purse, the stored
 * unlock and the reported events. OpenEvents takes each game from a loaded level to that tab, and
 * the tests then tap the unlock buttons there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Playtest.h"

namespace qv {
namespace {

// The events tab begins with Moon Milk, for 600 gold; its only song for a video is Lantern Festival.
void OpenEvents(GameDriver& game) {
    game.WaitForLevel();
    game.TapWhenReady("InternalStartPlayUIPanel/musicButton");
    game.TapWhenReady("NewMusicListUIPanel/tab1");
    // Asking for the events also uses them up, so this drops what was reported on the way here.
    game.Events();
}

TEST(SongUnlock, GoldBuysASongForGoodAndStartsIt) {
    Playtest game(GameSetup::Undisturbed().With("PlayerGold", 600));
    OpenEvents(game);
    game.Tap("tokenUnlockButton");
    EXPECT_FALSE(game.OnScreen("NewMusicListUIPanel"));
    game.WaitForLevel();
    EXPECT_EQ(game.State()["song"], "MoonMilk");
    EXPECT_EQ(game.Pref("SpecialNextMusicID_"), "CoffinDanceMeme");
    const std::vector<std::string> expected{"Coins_Use", "Level_Quit", "Level_In", "Unclock_Suc"};
    std::vector<std::string> reported;
    // Other events and other services are left out, so the four names must come exactly once each
    // and in this order.
    for (const ReportedEvent& event : game.Events()) {
        if (event.service == "analytics" && std::ranges::count(expected, event.name)) reported.push_back(event.name);
    }
    EXPECT_EQ(reported, expected);

    game.Relaunch(GameSetup::Undisturbed());
    EXPECT_EQ(game.Pref("PlayerGold"), 0);
    OpenEvents(game);
    EXPECT_TRUE(game.IsShown("[Row] #1/playButton"));
    EXPECT_FALSE(game.IsShown("[Row] #1/tokenUnlockButton"));
}

TEST(SongUnlock, TooLittleGoldBuysNothingAndOffersMore) {
    // 599 is one short of the price of 600, so the purse must stay as it was.
    Playtest game(GameSetup::Undisturbed().With("PlayerGold", 599));
    OpenEvents(game);
    game.Tap("tokenUnlockButton");
    EXPECT_TRUE(game.OnScreen("GoldUIPanel"));
    EXPECT_TRUE(game.IsShown("goGoldTips"));
    EXPECT_EQ(game.Pref("PlayerGold"), 599);
    EXPECT_TRUE(game.Pref("MusicUnlock_MoonMilk").IsNull());
    EXPECT_EQ(game.Events("Unclock_Fail").size(), 1u);
}

TEST(SongUnlock, OnlyAVideoWatchedToItsEndUnlocks) {
    Playtest game(GameSetup::Undisturbed());
    OpenEvents(game);
    // Each row gives the video's outcome, whether goTips must show, and how many failures this
    // round reports. Counts are per round: after the one failure from "fail", the row "none"
    // expects 0 again.
    const struct {
        std::string ads;
        bool notice;
        std::size_t failures;
    } refusals[] = {{"skip", false, 0}, {"fail", false, 1}, {"none", true, 0}};
    for (const auto& [ads, notice, failures] : refusals) {
        SCOPED_TRACE(ads);
        game.Do("ads " + ads);
        game.Wait(5);
        game.TapWhenReady("videoUnlockButton");
        game.Wait(1.5);
        EXPECT_EQ(game.IsShown("NewMusicListUIPanel/goTips"), notice);
        EXPECT_EQ(game.Events("Unclock_Fail").size(), failures);
        EXPECT_TRUE(game.Pref("MusicUnlock_LanternFestival").IsNull());
    }

    game.Do("ads ready");
    game.Wait(10);
    game.TapWhenReady("videoUnlockButton");
    game.WaitUntil([&] { return game.State()["song"] == "LanternFestival"; }, "the song");
    game.WaitForLevel();
    EXPECT_EQ(game.Pref("MusicUnlock_LanternFestival"), 1);
    EXPECT_EQ(game.Events("Unclock_Suc").size(), 1u);
}

}  // namespace
}  // namespace qv
