/*
 * Drives the login calendar through claims, doubled claims, song previews and awkward dates. Due
 * prepares the stored state and Claim taps a button and waits for the panel to close, so a panel
 * that stays open fails the test. Time passes by relaunching with a later clock or by moving the
 * clock under an open panel. Payment is read from PlayerGold, which Due sets to 0.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "features/calendar/LoginRewardUIPanel.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Button.h"
#include "shell/state/GameCacheData.h"
#include "support/HeadlessGame.h"
#include "support/Playtest.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/sound/AudioUIPanel.h"
#include "ui/spectrum/SongPreview.h"

namespace qv {
namespace {

constexpr const char* kCalendar = "LoginRewardUIPanel";

// The calendar opens by itself, with so many days of its first week claimed.
GameSetup Due(int claimed) {
    // The last claim is dated the day before the tests' usual 2027-03-01, so the next day of the
    // week is due. With nothing claimed, the date is -1.
    return GameSetup::Undisturbed()
        .With("AutoLoginUIPanelTimer_", "-1")
        .With("LoginReward_", claimed > 0 ? "2027_2_28" : "-1")
        .With("LoginRewardUnlockNumber_", claimed)
        .With("PlayerGold", 0);
}

void Claim(GameDriver& game, const std::string& button = "rewardButton") {
    game.TapWhenReady("LoginRewardUIPanel/" + button);
    game.WaitUntil([&] { return !game.OnScreen(kCalendar); }, "the calendar to close");
}

TEST(Calendar, PaysAFortnightWithAGapAndThenRepeatsItsLastWeek) {
    // Each row is a claim on that date in March. The gap from the 3rd to the 6th sets the streak
    // back to 0 but not the place in the week: the 6th is still Day 4. The fifteenth claim, on the
    // 17th, pays 200 like the eighth on the 10th, because the second week is repeated.
    const struct {
        int date, streak, gold;
        std::string kind = "Gold";
    } days[] = {{1, 0, 150},  {2, 1, 100, "Skin"}, {3, 2, 250},  {6, 0, 200, "Song"}, {7, 1, 400},
                {8, 2, 500},  {9, 3, 800, "Skin"}, {10, 4, 200}, {11, 5, 250},        {12, 6, 300},
                {13, 7, 400}, {14, 8, 500},        {15, 9, 600}, {16, 10, 1200},      {17, 11, 200}};
    Playtest game(Due(0).With("AdDisableData_", 1));
    int claims = 0, gold = 0;
    for (const auto& day : days) {
        SCOPED_TRACE(day.date);
        if (claims > 0) {
            game.Relaunch(
                {.prefs = {{"_PushAutoOrder_", "0_0"}}, .clock = fmt::format("2027-03-{:02}T09:00:00", day.date)});
        }
        game.WaitFor(kCalendar);
        game.Wait(1);
        // The seventh claim gives 6 % 7 + 1 = 7, and the eighth starts again at 1.
        const int place = claims++ % 7 + 1;
        EXPECT_EQ(game.Text("LoginRewardUIPanel/goSelect"), fmt::format("Day {}", place));
        EXPECT_FALSE(game.IsShown("LoginRewardUIPanel/closeButton"));
        Claim(game);
        // The running total is advanced inside the check, which evaluates its arguments once.
        EXPECT_EQ(game.Pref("PlayerGold"), gold += day.gold);
        // A streak of 0 may not have been stored at all, so an absent value counts as 0.
        EXPECT_EQ(game.Pref("GetContinuousLoginNumber_").IsNull() ? 0 : game.Pref("GetContinuousLoginNumber_").Int(),
                  day.streak);
        const ReportedEvent bonus = game.Events("Login_Bonus").at(0);
        EXPECT_EQ(bonus["Bonus"], place);
        EXPECT_EQ(bonus["Ctype"], day.kind);
    }
    EXPECT_EQ(game.Pref("LoginRewardWeek_"), 2);
    EXPECT_EQ(game.Pref("MusicUnlock_TangoDelGato"), 1);
    EXPECT_EQ(game.Pref("RoleUnlock_9"), 1);
    EXPECT_EQ(game.Pref("SetSelectedRole_id"), "14");
}

TEST(Calendar, DoublesOnlyForAWatchedVideoAndPaysADayOnce) {
    HeadlessGame game(Due(1));
    game.WaitForLevel();
    for (const std::string mode : {"skip", "fail", "none"}) {
        game.Do("ads " + mode);
        game.TapWhenReady("doubleRewardButton");
        EXPECT_EQ(game.IsShown("LoginRewardUIPanel/goTips"), mode == "none");
        game.Wait(3);
        EXPECT_EQ(game.Pref("PlayerGold"), 0) << mode;
    }
    game.Do("ads ready");
    game.Wait(70);
    Claim(game, "doubleRewardButton");
    EXPECT_EQ(game.Pref("SetSelectedRole_id"), "9");
    EXPECT_EQ(game.Events("Skin_Get").size(), 1u);

    // The panel is closed, so a tap could not reach these buttons. Calling the handlers directly
    // shows that a late click pays nothing more: the gold stays at 200, twice the second day's
    // 100.
    UIRoot().loginRewardUIPanel->rewardButton->onClick();
    UIRoot().loginRewardUIPanel->doubleRewardButton->onClick();
    game.Wait(3);
    EXPECT_EQ(game.Pref("PlayerGold"), 200);
    EXPECT_EQ(game.Pref("LoginRewardUnlockNumber_"), 2);

    game.TapWhenReady("loginRewardButton");
    EXPECT_FALSE(game.IsShown("LoginRewardUIPanel/rewardButton"));
    Claim(game, "closeButton");
}

TEST(Calendar, TakesANegativeStoredWeekForTheFirst) {
    Playtest game(Due(0).With("LoginRewardWeek_", -3));
    Claim(game);
    EXPECT_EQ(game.Pref("PlayerGold"), 150);
}

TEST(Calendar, OpensByItselfWithNothingToClaimAfterAWeekEndedFromTheHomeButton) {
    // Six days are claimed and the timer already holds today's date, so the calendar is opened by
    // hand. The claim falls on the next day and ends the week with the seventh day's 800 gold,
    // which is paid although cat 14 is already owned.
    Playtest game(Due(6).With("AutoLoginUIPanelTimer_", "2027_3_1").With("RoleUnlock_14", 1));
    game.TapWhenReady("loginRewardButton");
    game.Do("clock 2027-03-02T09:00:00");
    Claim(game);
    EXPECT_EQ(game.Pref("PlayerGold"), 800);

    game.Relaunch({.clock = "2027-03-02T10:00:00"});
    game.WaitFor(kCalendar);
    EXPECT_EQ(game.Events("LoginUI").at(0)["Ctype"], "");
    Claim(game, "closeButton");
}

TEST(Calendar, CanBeLeftUnpaidWhenTheDateGoesBackToAClaimedDay) {
    for (const char* button : {"rewardButton", "doubleRewardButton"}) {
        Playtest game(Due(1));
        game.WaitFor(kCalendar);
        // The panel was opened on March 1 with a day to claim. The clock now returns to February
        // 28, the date of the last claim, so the reward button must pay nothing and closeButton
        // must still offer a way out.
        game.Do("clock 2027-02-28T23:00:00");
        game.TapWhenReady(button);
        Claim(game, "closeButton");
        EXPECT_EQ(game.Pref("PlayerGold"), 0);
    }
}

TEST(Calendar, ClosesAfterADayThatGrantsNothing) {
    HeadlessGame game(Due(0));
    game.WaitForLevel();
    // Changed before the claim, so that the day has nothing to give. The claim must still close
    // the panel and store its date.
    GameCacheData::Instance->landRewards[0].OneDay.landRweardType = LandRweardType::Free;
    Claim(game);
    EXPECT_EQ(game.Pref("PlayerGold"), 0);
    EXPECT_EQ(game.Pref("LoginReward_"), "2027_3_1");
}

TEST(Calendar, PreviewsItsSongUntilItCloses) {
    HeadlessGame game(Due(0));
    game.TapWhenReady("day4/playButton");
    // Checked before the wait below, while the click's own sound is still playing. It has a
    // different source from the preview.
    EXPECT_TRUE(UIRoot().GetAudioUIPanel()->buttonClickAudioSource->IsPlaying());
    game.Wait(1);
    const AudioSource& player = *UIRoot().loginRewardUIPanel->preview->mainAudioSource;
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(game.IsShown("day4/goDowload"));
    Claim(game);
    // The calendar is opened again to show that closing it ended the preview and brought the play
    // button back.
    game.TapWhenReady("loginRewardButton");
    game.Wait(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(game.IsShown("day4/playButton"));
}

}  // namespace
}  // namespace qv
