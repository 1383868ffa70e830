/*
 * Brings up the offers that appear by themselves, a song, a cat or board, or gold, and checks when
 * they come and what a watched video pays. Some tests let the stored queues open the panel at
 * launch or on a visit home; others ask AutoTrue whether an offer is due and open it with
 * AutoShow. Accept takes an offer and waits until it has closed. Prizes are then compared with
 * what the cache says was on offer and with the stored preferences.
 */
#include <gtest/gtest.h>

#include <set>

#include "features/offers/PushUIPanel.h"
#include "platform/audio/AudioSource.h"
#include "run/controller/GameControllerForRuntime.h"
#include "shell/state/GameCacheData.h"
#include "support/HeadlessGame.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/sound/AudioUIPanel.h"
#include "ui/spectrum/SongPreview.h"

namespace qv {
namespace {

using enum LandRweardType;

constexpr const char* kOffer = "PushUIPanel";

void Accept(GameDriver& game) {
    game.TapWhenReady("PushUIPanel/adButton");
    game.WaitUntil([&] { return !game.OnScreen(kOffer); }, "the offer to close");
    game.Wait(3);
}

TEST(Offers, ASongIsHeardAndThenUnlockedByAWatchedVideoOnly) {
    HeadlessGame game(GameSetup::Undisturbed().With("_PushAutoOrder_", "4_0"));
    game.TapWhenReady("PushUIPanel/playButton");
    EXPECT_TRUE(UIRoot().GetAudioUIPanel()->buttonClickAudioSource->IsPlaying());
    game.Wait(1);
    const AudioSource& player = *UIRoot().pushUIPanel->preview->mainAudioSource;
    EXPECT_TRUE(player.IsPlaying());
    const ReportedEvent shown = game.Events("Push_Ads_Show").at(0);
    EXPECT_EQ(shown["AdsType"], "AdPackage");
    EXPECT_EQ(shown["CType"], "AppOpen");

    const datatable_level& song = *GameCacheData::Instance->pushMusicData;
    EXPECT_EQ(game.Text("PushUIPanel/nameText"), song.musicName);
    for (const std::string mode : {"skip", "fail", "none"}) {
        game.Do("ads " + mode);
        game.TapWhenReady("PushUIPanel/adButton");
        EXPECT_EQ(game.IsShown("PushUIPanel/goTips"), mode == "none");
        game.Wait(3);
        EXPECT_TRUE(game.Pref("MusicUnlock_" + song.musicPath).IsNull()) << mode;
    }
    // Trying for the video has ended the preview, so the play button must be back for another
    // listen.
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(game.IsShown("PushUIPanel/playButton"));

    game.Do("ads ready");
    game.Wait(70);
    // The three failed attempts left the offer open, so the same panel and the same song are
    // accepted here.
    Accept(game);
    EXPECT_EQ(game.Pref("MusicUnlock_" + song.musicPath), 1);
}

// At launch a cat or a board; on a later visit home, gold. Both come from the queue, and are worn or counted at once.
TEST(Offers, EachKindComesByItselfAndPaysForAWatchedVideo) {
    HeadlessGame game(GameSetup::Undisturbed()
                          .With("PlayerGold", 0)
                          .With("_PushAutoOrder_", "5_0")
                          .With("_HomePushAutoOrder_", "3_0"));
    game.WaitFor(kOffer);
    game.WaitForLevel();
    const GameCacheData& cache = *GameCacheData::Instance;
    const Ref<BaseBall> formerAvatar = GameControllerForRuntime::Current()->mainBall;
    // The queue may bring either kind, so the text on the panel decides which selection to check.
    // It has to be read before Accept closes the panel.
    const bool isCat = game.Text("roleKindText") == "New cat";
    Accept(game);
    EXPECT_FALSE(formerAvatar);
    EXPECT_EQ(game.Pref(isCat ? "SetSelectedRole_id" : "SetSelectedVehicle_id"),
              (isCat ? cache.pushRoleData : cache.pushVehicleData)->Name);

    // Gold waits for two songs after another offer.
    for (int song = 0; song < 2; ++song) {
        // Checked before each of the two songs, so gold that came one song early would be caught
        // here.
        EXPECT_FALSE(game.OnScreen(kOffer));
        game.StartRun();
        game.Steer(200);
        game.TapWhenReady("SettlementUIPanel/noThanksButton");
        game.TapWhenReady("NewSkinUIPanel/nextLevelButton");
        game.WaitForLevel();
    }
    game.WaitFor(kOffer);
    EXPECT_EQ(game.Text("goldText"), "+600");
    // The songs may have earned gold too, so the balance is taken just before accepting and the
    // check is on the 600 added.
    const int gold = game.Pref("PlayerGold").Int();
    Accept(game);
    EXPECT_EQ(game.Pref("PlayerGold"), gold + 600);
    EXPECT_EQ(game.Events("Push_Ads_Show").back()["CType"], "back");
}

TEST(Offers, CatsBoardsAndGoldAreStillGivenWhenEverySongIsOwned) {
    HeadlessGame game(GameSetup::Undisturbed().With("PlayerGold", 0));
    game.WaitForLevel();
    GameCacheData& cache = *GameCacheData::Instance;
    PushUIPanel& offers = *UIRoot().GetPushUIPanel();
    cache.DebugAllMusic();
    EXPECT_FALSE(offers.AutoTrue(2, true));

    std::set<std::string> kinds;
    // Each round gives away one cat or board until none is left. The limit of 30 ends the loop
    // even if the count never reaches zero.
    for (int i = 0; i < 30 && cache.GetRoleVehiclesCount(); ++i) {
        const Ref<BaseBall> avatar = GameControllerForRuntime::Current()->mainBall;
        offers.AutoShow(Role, false, true);
        const bool isCat = game.Text("roleKindText") == "New cat";
        Accept(game);
        const RoleAssets& prize = *(isCat ? cache.pushRoleData : cache.pushVehicleData);
        EXPECT_EQ(game.Pref(isCat ? "SetSelectedRole_id" : "SetSelectedVehicle_id"), prize.Name);
        EXPECT_FALSE(avatar);
        kinds.insert(game.Events("Skin_Get").at(0)["SkinType"].Text());
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Skate", "Skin"}));
    // With the cats and boards used up, the kind is no longer due, and even a direct AutoShow must
    // not open an empty panel.
    EXPECT_FALSE(offers.AutoTrue(3, true));
    offers.AutoShow(Role, true, true);
    EXPECT_FALSE(game.OnScreen(kOffer));

    offers.AutoShow(Diamond, false, true);
    Accept(game);
    EXPECT_EQ(game.Pref("PlayerGold"), 600);
    EXPECT_EQ(game.Text("coinsText"), "600");
}

TEST(Offers, AreRationedByKindOccasionAndDay) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.WaitForLevel();
    PushUIPanel& offers = *UIRoot().GetPushUIPanel();
    const auto timesOffered = [&](int type, LandRweardType kind, bool isColdStart) {
        int times = 0;
        // Counts how often an offer is allowed before it is refused. The cap of 10 lies above the
        // largest expected count, 5, so a missing limit shows up as a wrong number and not as an
        // endless loop.
        for (; times < 10 && offers.AutoTrue(type, isColdStart); ++times) {
            offers.AutoShow(kind, isColdStart, true);
            game.TapWhenReady("PushUIPanel/closeButton");
        }
        return times;
    };
    for (const char* day : {"2027-03-01T23:00:00", "2027-03-02T00:01:00"}) {
        game.Do(std::string("clock ") + day);
        for (const bool isColdStart : {true, false}) {
            EXPECT_EQ(timesOffered(1, Diamond, isColdStart), isColdStart ? 0 : 1);
            EXPECT_EQ(timesOffered(2, Music, isColdStart), 5);
            EXPECT_EQ(timesOffered(3, Role, isColdStart), 5);
        }
        const ReportedEvent last = game.Events("Push_Ads_Show").back();
        // Visits home alone give 1 gold, 5 songs and 5 cats or boards, which is 11; with the
        // launches of that day it would be 21. The second day expects the same numbers, so
        // midnight must clear the counts.
        EXPECT_EQ(last["DailyNum"], 11);
        EXPECT_EQ(last["DailyNum_Ads"], 5);
    }
}

TEST(Offers, AWeightedPickNeverTakesWhatHasNoWeight) {
    // Only index 1 has a weight. The draw is repeated because a faulty pick could still hit it
    // once by chance.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PushUIPanel::RandomNum({0, 3, 0}), 1);
    EXPECT_EQ(PushUIPanel::RandomNum({}), -1);
}

}  // namespace
}  // namespace qv
