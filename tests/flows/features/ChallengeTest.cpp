/*
 * Plays the daily challenge and checks its entry, its three reward tiers, the doubling and the
 * return to the former song. Practised stores the challenge song and its date, so that the tests
 * know which song to expect. Full runs go through Enter, PlayPasses and Settle in that order; the
 * tests of the result panel call Show directly with the stars they need. Three stars make a tier,
 * and the tiers are worth 200, 400 and 900 gold.
 */
#include <gtest/gtest.h>

#include "features/challenge/ChallengeLevelUIPanel.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "shell/state/GameCacheData.h"
#include "support/HeadlessGame.h"
#include "support/Playtest.h"
#include "ui/popups/OfferRotation.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

constexpr const char* kChallenge = "ChallengeLevelUIPanel";
constexpr const char* kFormerSong = "SunbeamNap";
constexpr const char* kTodaysSong = "PixelPounce";

GameSetup Practised() {
    return GameSetup::Undisturbed()
        .Mastered(4)
        .With("PlayerGold", 0)
        .With("PlayerPlayMusicID_", kFormerSong)
        .With("CurrentChallengeLevel_", kTodaysSong)
        .With("ChallengeLevelTimeUpdate_", "2027_3_1");
}

void Tap(GameDriver& game, const std::string& button) { game.TapWhenReady("ChallengeLevelUIPanel/" + button); }

void WaitForSong(GameDriver& game, const char* song) {
    game.WaitUntil([&] { return game.State()["song"] == song; }, song);
    game.WaitForLevel();
}

void Enter(GameDriver& game, const std::string& button) {
    game.TapWhenReady("challengeLevelButton");
    Tap(game, button);
    // The challenge song has to be loaded before the run starts, as the former song's level is
    // still up when the button is tapped.
    WaitForSong(game, kTodaysSong);
    game.StartRun();
}

void GiveUp(GameDriver& game) {
    for (const char* button : {"stopButton", "quitButton", "yesButton"}) game.TapWhenReady(button);
}

// Three passes are the whole run; after fewer, the player gives up.
void PlayPasses(GameDriver& game, int passes) {
    while (game.State()["pass"].Int() < passes && game.State()["playing"] == true) game.Steer(2);
    if (passes < 3) GiveUp(game);
    game.WaitFor(kChallenge);
    game.Wait(2);
}

// Gives the gold that the challenge paid, and leaves the settlement under it.
int Settle(GameDriver& game, int goldBefore) {
    game.WaitUntil([&] { return !game.OnScreen(kChallenge); }, "the result to close");
    // Read after the challenge panel has closed but before noThanksButton, so that the
    // settlement's own gold is not counted.
    const int paid = game.Pref("PlayerGold").Int() - goldBefore;
    game.TapWhenReady("SettlementUIPanel/noThanksButton");
    game.TapWhenReady("NewSkinUIPanel/nextLevelButton");
    WaitForSong(game, kFormerSong);
    return paid;
}

TEST(Challenge, PaysItsThreeTiersAndLeadsBackToTheFormerSong) {
    Playtest game(Practised());
    Enter(game, "adButton");
    PlayPasses(game, 1);
    EXPECT_EQ(game.Pref("ChallengeLevelRewardNumber_"), 1);
    // The settlement lies under the challenge result and must not be reachable until that is
    // closed.
    EXPECT_EQ(game.Try("tap SettlementUIPanel/noThanksButton")["ok"], false);
    Tap(game, "getNormalButton");
    EXPECT_FALSE(game.IsShown("getDounleButton"));
    EXPECT_EQ(Settle(game, 0), 200);

    const int gold = game.Pref("PlayerGold").Int();
    Enter(game, "levelInButton");
    PlayPasses(game, 3);
    // The first tier was paid after the run before, so this one offers 400 + 900 = 1300, or 2600
    // when doubled.
    EXPECT_EQ(game.Text("goldShowText"), "1300");
    Tap(game, "getDounleButton");
    Tap(game, "getButton");
    EXPECT_EQ(Settle(game, gold), 2600);
    EXPECT_EQ(game.Events("DailyChallenge_Close").back()["CType"], "Double");
    EXPECT_EQ(game.Pref("ChallengeLevelPattern_"), 0);
    EXPECT_FALSE(game.IsShown("challengeLevelButton"));

    // On the next day there must be another song, entered by video again, with no tiers paid.
    game.Relaunch({.prefs = {{"AutoLoginUIPanelTimer_", "2027_3_2"}}, .clock = "2027-03-02T09:00:00"});
    game.TapWhenReady("challengeLevelButton");
    EXPECT_TRUE(game.IsShown("ChallengeLevelUIPanel/adButton"));
    EXPECT_NE(game.Pref("CurrentChallengeLevel_"), kTodaysSong);
    EXPECT_EQ(game.Pref("ChallengeLevelRewardNumber_"), 0);
}

TEST(Challenge, TakesAWatchedVideoToEnterAndPaysNothingForAShortRun) {
    HeadlessGame game(Practised());
    game.TapWhenReady("challengeLevelButton");
    for (const std::string mode : {"skip", "fail", "none"}) {
        game.Do("ads " + mode);
        Tap(game, "adButton");
        // The tip appears only when there is no video to show. A video that is skipped or fails
        // gives no tip, but does not let the player in either.
        EXPECT_EQ(game.IsShown("goStartTips"), mode == "none");
        game.Wait(3);
        EXPECT_EQ(game.State()["song"], kFormerSong) << mode;
    }
    Tap(game, "closeButton");
    game.Do("ads ready");
    game.Wait(70);

    Enter(game, "adButton");
    game.Steer(3);
    // With 0 passes the steering loop does not run, so the player gives up at once after the short
    // stretch above.
    PlayPasses(game, 0);
    EXPECT_FALSE(game.IsShown("getNormalButton"));
    Tap(game, "overCloseButton");
    WaitForSong(game, kFormerSong);
    EXPECT_EQ(game.Pref("PlayerGold"), 0);
    EXPECT_EQ(game.Pref("ChallengeLevelPattern_"), 0);
    // The song stays unlocked although the run paid nothing.
    EXPECT_EQ(game.Pref(std::string("MusicUnlock_") + kTodaysSong), 1);
}

TEST(Challenge, OffersEachTierOnceAndFillsItsBar) {
    // Stars divided by three, rounded down, give the tiers reached, and only those above the paid
    // ones bring gold: 8 stars with 1 paid reach tier 2 and give 400. The bar stands at 0, 0.5 and
    // 1 on the tiers and halfway between them in between. It does not fall below what is paid, so
    // 4 stars with 2 paid still show 0.5.
    const struct {
        int paid, stars, gold;
        float fill;
        int lit;
    } results[] = {{0, 2, 0, 0, 0},       {0, 3, 200, 0, 1},  {0, 5, 200, 0.25f, 1}, {0, 6, 600, 0.5f, 2},
                   {1, 8, 400, 0.75f, 2}, {2, 4, 0, 0.5f, 2}, {0, 9, 1500, 1, 3},    {3, 9, 0, 1, 3}};
    HeadlessGame game(Practised());
    game.WaitForLevel();
    ChallengeLevelUIPanel& panel = *UIRoot().GetChallengeLevelUIPanel();
    for (const auto& [paid, stars, gold, fill, lit] : results) {
        SCOPED_TRACE(testing::Message() << stars << " stars with " << paid << " paid");
        // Each result stores its own tiers, so the number has to be set afresh for every row.
        GameCacheData::Instance->ChallengeLevelRewardNumber = paid;
        panel.Show(true, stars, 1, 3 * paid, false);
        game.Wait(2);
        // When there is nothing to collect, the panel shows overCloseButton, which counts as 0
        // here.
        EXPECT_EQ(game.IsShown("overCloseButton") ? 0 : std::stoi(game.Text("goldShowText")), gold);
        EXPECT_FLOAT_EQ(panel.progressImage->fillAmount, fill);
        EXPECT_EQ(std::ranges::count_if(panel.scoresImageList, [](const auto& marker) { return marker->IsLive(); }),
                  lit);
        // The tiers are stored as soon as the result is shown, before a button to collect the gold
        // has been tapped.
        EXPECT_EQ(game.Pref("ChallengeLevelRewardNumber_"), lit);
    }
}

TEST(Challenge, KeepsThePlainGoldWhenTheDoublingComesToNothing) {
    HeadlessGame game(Practised());
    game.WaitForLevel();
    // Six stars with nothing paid so far are worth 200 + 400 = 600 gold.
    UIRoot().GetChallengeLevelUIPanel()->Show(true, 6, 1, 0, false);
    for (const std::string mode : {"skip", "fail", "none"}) {
        game.Do("ads " + mode);
        Tap(game, "getDounleButton");
        EXPECT_EQ(game.IsShown("goEndTips"), mode == "none");
        game.Wait(3);
    }
    Tap(game, "getNormalButton");
    // Repeats the click through the handler, since the first one has already been answered. The
    // 600 must not be paid twice.
    UIRoot().challengeLevelUIPanel->getNormalButton->onClick();
    game.Wait(3);
    EXPECT_EQ(game.Pref("PlayerGold"), 600);
}

TEST(Challenge, IsOfferedWithEverySongOwnedButNotWithNoneThatSuits) {
    // The stored song does not exist, so the game has to pick another, and it must manage that
    // even when every song is owned.
    HeadlessGame game(Practised().With("CurrentChallengeLevel_", "Withdrawn"));
    game.WaitForLevel();
    GameCacheData& cache = *GameCacheData::Instance;
    cache.DebugAllMusic();
    game.TapWhenReady("challengeLevelButton");
    EXPECT_EQ(game.Text("ChallengeLevelUIPanel/musicNameText"),
              cache.GetMusicInfoItem(cache.CurrentChallengeLevel)->musicName);
    Tap(game, "closeButton");

    // Removes the songs that could serve as a challenge, after which the rotation must have
    // nothing to offer.
    std::erase_if(cache.allMusicInfoItmes, [](const auto* song) { return song->musicType == 1; });
    Prefs::SetString("_HomePushAutoOrder_", "2_0_0");
    EXPECT_EQ(OfferRotation(false).TakeNext(), std::nullopt);
    // Starting a run and giving it up brings the start panel up anew, where the challenge button
    // must be gone.
    game.StartRun();
    GiveUp(game);
    game.WaitFor("InternalStartPlayUIPanel");
    EXPECT_FALSE(game.IsShown("challengeLevelButton"));
}

}  // namespace
}  // namespace qv
