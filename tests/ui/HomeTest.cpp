/*
 * Checks the home screen against the player's saved state: when play is accepted, which features
 * are open, how far the next card flip is, and what the video offers and timed events show. The
 * tests change the state through preferences or GameCacheData, have the screen shown again, and
 * read its nodes.
 */
#include <gmock/gmock.h>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/state/GameCacheData.h"
#include "support/HeadlessGame.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

using testing::ElementsAre;

InternalStartPlayUIPanel& Home() { return *UIRoot().GetInternalStartUIPanel(); }

// Resets the level, which brings the home screen up anew. Tests call it after changing the state,
// before they read the screen.
void ShowAgain(GameDriver& game) {
    BaseGameController::theCtrl->ResetLevel();
    game.Wait(0.1);
}

TEST(Home, IgnoresPlayForHalfASecond) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.WaitForLevel();
    // Starts the half second afresh, since the wait for the level may have used it up.
    ShowAgain(game);
    game.Tap("playButton");
    EXPECT_EQ(game.State()["running"], false);
    game.Wait(0.5);
    game.Tap("playButton");
    EXPECT_EQ(game.State()["running"], true);
    // The tap that came too early must not be logged as a start.
    EXPECT_EQ(game.Events("Level_Start").size(), 1);
}

TEST(Home, OpensFeaturesAsSongsAreMastered) {
    HeadlessGame game(GameSetup::Undisturbed().Mastered(1));
    game.WaitForLevel();
    // Gives the lucky draw, the challenge button and the pattern, in that order. The draw opens
    // one mastered song before the other two.
    const auto features = [&] {
        ShowAgain(game);
        return std::vector{game.IsShown("goLuckyDraw"), game.IsShown("challengeLevelButton"),
                           game.IsShown("goPattern")};
    };
    EXPECT_THAT(features(), ElementsAre(false, false, false));
    GameCacheData::Instance->SetMusicStarCrownCount("SunbeamNap", 3);
    EXPECT_THAT(features(), ElementsAre(true, false, false));
    GameCacheData::Instance->SetMusicStarCrownCount("OdeToToys", 3);
    EXPECT_THAT(features(), ElementsAre(true, true, true));

    // With the challenge pattern on, the three entries are hidden and the next run is an endless
    // one.
    GameCacheData::Instance->ChallengeLevelPattern = 1;
    EXPECT_THAT(features(), ElementsAre(false, false, false));
    game.StartRun();
    EXPECT_TRUE(BaseGameController::theCtrl->IfiniteMode);
}

TEST(Home, CountsTheLevelsToTheNextCardFlip) {
    // The first flip takes five levels and the later ones three each: 1 to 5, 6 to 8, then 9 to
    // 11.
    HeadlessGame game(GameSetup::Undisturbed().With("DailyRewardSumNumber", 8));
    game.WaitForLevel();
    EXPECT_THAT(game.Texts("goLevelProgress"), ElementsAre("1", "2", "3", "4", "5"));
    GameCacheData::Instance->PlayLevelNumber = 6;
    ShowAgain(game);
    EXPECT_THAT(game.Texts("goLevelProgress_2"), ElementsAre("6", "7", "8"));
    // Level 6 is the first of three. The fill is 0.333 itself: EXPECT_FLOAT_EQ would not accept a
    // true third.
    EXPECT_FLOAT_EQ(Home().progressImage_2->fillAmount, 0.333f);
    GameCacheData::Instance->PlayLevelNumber = 8;
    ShowAgain(game);
    EXPECT_THAT(game.Texts("goLevelProgress_2"), ElementsAre("9", "10", "11"));
    EXPECT_EQ(Home().progressImage_2->fillAmount, 0);
}

TEST(Home, SellsTwoHeartsOnce) {
    HeadlessGame game(GameSetup::Undisturbed().Mastered(3));
    game.WaitForLevel();
    // One icon fewer than hearts is shown: 3 hearts give two icons, and 5 give four.
    EXPECT_FALSE(game.IsShown("goParentHp/fill#3"));
    game.TapWhenReady("playVideoButton");
    game.Wait(3);
    EXPECT_EQ(game.State()["hp"], 5);
    EXPECT_TRUE(game.IsShown("goParentHp/fill#4"));
    EXPECT_FALSE(game.IsShown("goParentHp/frame#5"));
    EXPECT_FALSE(game.IsShown("playVideoButton"));
}

TEST(Home, UnlocksAndEntersTheEventSongForAVideo) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.WaitForLevel();
    game.Wait(1);
    EXPECT_TRUE(Home().activitesMusicHead->sprite);
    game.Tap("activitesButton");
    game.WaitUntil([&] { return game.State()["song"] == "LanternFestival"; }, "the event song");
    // Choosing the event song loads another level, so the test waits a second time.
    game.WaitForLevel();
    EXPECT_EQ(game.Pref("MusicUnlock_LanternFestival"), 1);
    EXPECT_FALSE(game.IsShown("activitesButton"));
}

TEST(Home, CountsDownEachWeekOfTheDiceEvent) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.WaitForLevel();
    // Pretends that the event began the given hours and one second ago, then updates the text at
    // once. The flag is set on each call because an ended event clears it.
    const auto after = [](double hours) {
        Home().isPlayDice = true;
        Home().dateTimePlayDice = Clock::Now().AddSeconds(-hours * 3600 - 1);
        Home().UpdatePlayDiceTime();
        return Home().isPlayDice ? Home().playDiceText->text : "over";
    };
    // One hour and a second in, 6d 22:59:59 are left, which shows that minutes are rounded up.
    EXPECT_EQ(after(1), "6d 23:00");
    EXPECT_EQ(after(6 * 24 + 15.5), "08:30");
    // Eight days in, the countdown runs to the end of the second week; after 14 days there is no
    // third.
    EXPECT_EQ(after(8 * 24), "6d 00:00");
    EXPECT_EQ(after(14 * 24), "over");
}

}  // namespace
}  // namespace qv
