/*
 * Turns the cards of the daily reward panel and compares the prizes that they show with what is
 * stored and what stands on the track. The first card of an opening is free, and WatchVideo earns
 * each further one, so Take and WatchVideo alternate. TakeAll empties a whole panel this way, and
 * OpenAgain brings up the next. Captions serve as the record of prizes, with GoldOn turning them
 * into the sum expected in PlayerGold.
 */
#include <gmock/gmock.h>

#include "features/cardflip/DailyRewardUIPanel.h"
#include "platform/audio/AudioSource.h"
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "shell/state/GameCacheData.h"
#include "support/CatOnTrack.h"
#include "support/HeadlessGame.h"
#include "support/Ownership.h"
#include "ui/popups/AutoUIPanelController.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/spectrum/SongPreview.h"

namespace qv {
namespace {

constexpr const char* kVideo = "DailyRewardUIPanel/playVideoButton";
constexpr const char* kClose = "DailyRewardUIPanel/closeButton";

GameSetup AtLevelFive() { return GameSetup::Undisturbed().With("PlayLevelNumber_", 5); }
// While FirstDailyReward_ is unset, the first card turned gives cat 7, or X200 to a player who
// owns everything. Setting it puts that fixed prize out of the way.
GameSetup AfterFirstWin() { return AtLevelFive().With("FirstDailyReward_", 1); }

std::string Card(int number) { return "DailyRewardUIPanel/rewardButton#" + std::to_string(number); }

// Gives the caption of the prize.
std::string Take(GameDriver& game, int card) {
    game.WaitForLevel();
    game.Wait(1);
    game.TapWhenReady(Card(card));
    game.Wait(1.5);
    return game.Text(Card(card));
}

void WatchVideo(GameDriver& game) {
    game.TapWhenReady(kVideo);
    game.WaitUntil([&] { return game.IsShown("goText"); }, "another pick");
}

std::vector<std::string> TakeAll(GameDriver& game) {
    std::vector<std::string> captions{Take(game, 1)};
    // The counter gives the picks still to be had: X8 before the second card and X1 before the
    // ninth.
    for (int card = 2; card <= 9; ++card) {
        EXPECT_EQ(game.Text("DailyRewardUIPanel/numberText"), "X" + std::to_string(10 - card));
        // Once the first card is turned, the others show their prizes too. The caption is noted
        // before the pick, to check that the card gives what it promised.
        const std::string promised = game.Text(Card(card));
        WatchVideo(game);
        captions.push_back(Take(game, card));
        EXPECT_EQ(captions.back(), promised);
    }
    return captions;
}

int GoldOn(const std::vector<std::string>& captions) {
    int gold = 0;
    // A gold caption is an X and a number, so X200 counts as 200, while New cat counts as 0.
    // Anything else that began with X would make stoi throw.
    for (const std::string& caption : captions) gold += caption.starts_with('X') ? std::stoi(caption.substr(1)) : 0;
    return gold;
}

void OpenAgain(GameDriver& game) {
    game.TapWhenReady(kClose);
    // Raising the level number and starting the pop-up controller afresh brings the panel back
    // without any levels being played. The panel has to be closed first.
    GameCacheData::Instance->PlayLevelNumber += 3;
    AutoUIPanelController::Instance.Init();
}

TEST(CardFlip, GivesNineCardsAtEachOpeningAndInTimeEveryOneOfItsPrizes) {
    HeadlessGame game(AtLevelFive());
    const auto first = TakeAll(game);
    EXPECT_EQ(first.front(), "New cat");
    EXPECT_EQ(game.Pref("SetSelectedRole_id"), "7");
    EXPECT_EQ(game.Pref("PlayerGold"), GoldOn(first));
    EXPECT_EQ(game.Pref("DailyRewardSumNumber"), 5);
    EXPECT_TRUE(game.IsShown("OverText"));
    EXPECT_FALSE(game.IsShown(kVideo));
    EXPECT_EQ(game.Events("Flop_Click").back()["Num"], 9);

    // With the opening above this makes five, by the end of which all the prizes listed below must
    // have been given. The first card of each further opening has to be gold, under 1000.
    for (int opening = 0; opening < 4; ++opening) {
        OpenAgain(game);
        EXPECT_THAT(GoldOn({TakeAll(game).front()}), testing::AllOf(testing::Gt(0), testing::Lt(1000)));
    }
    for (const char* prize :
         {"RoleUnlock_13", "VehicleUnlock_4", "VehicleUnlock_8", "MusicUnlock_FishboneRag", "MusicUnlock_YarnReel"}) {
        EXPECT_EQ(game.Pref(prize), 1) << prize;
    }
}

TEST(CardFlip, PaysTheGoldThatItShowsToAPlayerWhoOwnsEverything) {
    HeadlessGame game(AtLevelFive());
    game.WaitForLevel();
    // Must come before the first pick, so that the card which would have given cat 7 pays gold
    // instead.
    OwnEverything();
    EXPECT_EQ(Take(game, 5), "X200");
    EXPECT_EQ(game.Pref("PlayerGold"), 200);

    GameCacheData::Instance->FirstDailyReward = 1;
    OpenAgain(game);
    const auto captions = TakeAll(game);
    EXPECT_THAT(captions, testing::Each(testing::StartsWith("X")));
    EXPECT_EQ(game.Pref("PlayerGold"), 200 + GoldOn(captions));
}

TEST(CardFlip, PutsEachCatAndBoardThatItGivesOnTheTrackAtOnce) {
    HeadlessGame game(AfterFirstWin());
    const GameCacheData& cache = *GameCacheData::Instance;
    Take(game, 1);
    std::vector<std::string> looks;
    for (int card = 2; card <= 9; ++card) {
        WatchVideo(game);
        // Taken before the pick, as this reference turns empty once the old avatar is gone. That
        // is how the test sees that the cat was really replaced and not just its stored number.
        const Ref<BaseBall> formerAvatar = GameControllerForRuntime::Current()->mainBall;
        const std::string caption = Take(game, card);
        if (caption != "New cat" && caption != "New board") continue;
        looks.push_back(caption);
        EXPECT_FALSE(formerAvatar) << caption;
        EXPECT_EQ(CatOnTrack(), cache.GetSelectedRole());
    }
    // The loop skips prizes that change no looks, so this makes sure that at least one board went
    // through its checks.
    EXPECT_THAT(looks, testing::Contains("New board"));
    EXPECT_EQ(game.Pref("VehicleUnlock_" + cache.GetSelectedVehicle()), 1);
}

TEST(CardFlip, GivesNoSecondCardUnlessTheVideoIsWatched) {
    HeadlessGame game(AfterFirstWin());
    const int gold = GoldOn({Take(game, 1)});
    for (const std::string outcome : {"skip", "fail", "none"}) {
        game.Do("ads " + outcome);
        game.TapWhenReady(kVideo);
        game.Wait(1.5);
        // No pick has been earned, so this tap must do nothing. The counts of reports and gold at
        // the end of the test would show it if it did.
        game.Tap(Card(2));
    }
    EXPECT_TRUE(game.IsShown("goTap"));

    // Nor does a card pay twice.
    game.Do("ads ready");
    game.Wait(10);
    WatchVideo(game);
    // A pick has been earned this time, but card 1 is already turned. It must neither report a
    // second flip nor add to the gold.
    Take(game, 1);
    EXPECT_EQ(game.Events("Flop_Click").size(), 1);
    EXPECT_EQ(game.Pref("PlayerGold"), gold);
}

TEST(CardFlip, LeavesTheTrialCatInUse) {
    HeadlessGame game(AtLevelFive().With("NewRoleOnTrialData_", 1).With("SetSelectedRole_id", "12"));
    Take(game, 1);
    EXPECT_EQ(game.Pref("RoleUnlock_7"), 1);
    // Cat 7 is unlocked, yet the cat on trial, 12, stays selected.
    EXPECT_EQ(game.Pref("SetSelectedRole_id"), "12");
}

TEST(CardFlip, PreviewsASongUntilAVideoIsAskedFor) {
    HeadlessGame game(AfterFirstWin());
    Take(game, 5);
    const AudioSource& source = *UIRoot().dailyRewardUIPanel->preview->mainAudioSource;
    game.Tap("DailyRewardUIPanel/playButton");
    game.WaitUntil([&] { return source.IsPlaying(); }, "the preview");
    EXPECT_FALSE(game.IsShown("goDowload"));

    // With no video to be had, asking for one must still stop the preview.
    game.Do("ads none");
    game.Tap(kVideo);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(game.IsShown("DailyRewardUIPanel/playButton"));
}

}  // namespace
}  // namespace qv
