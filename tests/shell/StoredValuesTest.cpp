/*
 * Checks values that the game stores: day stamps, balances, bests, daily counters and composed
 * keys. Tests that depend on the date fix the clock with SetClock() first. The order of calls
 * matters in the daily test, because some getters mark the day as used when asked and answer
 * differently the second time.
 */
#include <gmock/gmock.h>

#include "shell/startup/Launch.h"
#include "shell/state/DayStamp.h"
#include "support/StateFixture.h"

namespace qv {
namespace {

using StoredValues = StateFixture;

// The text must be a valid ISO moment, since the parsed result is dereferenced directly.
void SetClock(const char* moment) { Clock::Set(*DateTime::FromIso(moment)); }

TEST(DayStamp, IsWrittenInTheSaveFormat) {
    SetClock("2024-05-07T08:03:09");
    EXPECT_EQ(DayStamp::Today(), "2024_5_7");
    EXPECT_EQ(DayStamp::Now(), "2024_5_7_8_3_9");
    EXPECT_EQ(DayStamp::TodayDate(), "2024/05/07");
}

TEST(DayStamp, CountsCalendarDaysAndTakesNonsenseAsAbsent) {
    SetClock("2028-01-01T00:00:00");
    // Dates count, not hours: one second before midnight is already 1 day ago. A stamp two days
    // ahead gives -2 and is treated as today.
    const std::pair<const char*, int> readable[] = {
        {"2028_1_1", 0}, {"2027_12_31", 1}, {"2027_12_31_23_59_59", 1}, {"2027/12/30", 2}, {"2028_1_3", -2}};
    for (const auto& [stamp, days] : readable) EXPECT_EQ(DayStamp::DaysSince(stamp), days) << stamp;
    EXPECT_TRUE(DayStamp::IsToday("2028_1_3"));

    // For example, 2027 has no 29 February and eleven digits overflow a year, so these stamps are
    // neither today nor a former day.
    for (const char* stamp : {"", "-1", "2028_1", "2027_2_29", "2028_1_1x", "01.01.2028", "99999999999_1_1", "__"}) {
        EXPECT_FALSE(DayStamp::IsToday(stamp) || DayStamp::IsFormerDay(stamp)) << stamp;
    }
}

TEST_F(StoredValues, BalancesStayWithinBounds) {
    using enum IncreaseOrDecrease;
    EXPECT_EQ(data.PlayerGoldUpdate(Increase, 30), 30);
    EXPECT_EQ(data.PlayerGoldUpdate(Decrease, 50), 0);
    Prefs::SetInt("PlayerDiamond", INT_MAX - 1);
    EXPECT_EQ(data.PlayerDiamondUpdate(Increase, 5), INT_MAX);
}

TEST_F(StoredValues, BestsOnlyRiseEachUnderItsOwnKey) {
    EXPECT_TRUE(data.SetMaxScore("A", 1000));
    // Equalling the best does not count as beating it.
    EXPECT_FALSE(data.SetMaxScore("A", 1000));
    data.SetEndlessPatternScore("A", 900);
    data.SetEndlessPatternScore("A", 800);
    EXPECT_EQ(Prefs::GetInt("MaxScore_A"), 1000);
    EXPECT_EQ(Prefs::GetInt("EndlessPatternScore_A"), 900);
}

TEST_F(StoredValues, DailyValuesStartAfreshOnceADay) {
    SetClock("2027-12-31T23:59:00");
    EXPECT_TRUE(data.GetLevelInDailyFirstTime());
    EXPECT_TRUE(data.GetChallengeLevelTimeUpdate());
    data.ChallengeLevelRewardNumber = 2;
    data.SetChallengeLevelMusicStar(6);
    data.SetChallengeLevelMusicStar(2);

    // Neither a later minute nor a clock set back to the 25th starts a new day; a stamp ahead of
    // the clock still counts as today.
    for (const char* moment : {"2027-12-31T23:59:59", "2027-12-25T12:00:00"}) {
        SetClock(moment);
        EXPECT_FALSE(data.GetLevelInDailyFirstTime());
        EXPECT_FALSE(data.GetChallengeLevelTimeUpdate());
        EXPECT_EQ(data.GetChallengeLevelMusicStar(), 6);
    }

    SetClock("2028-01-01T00:00:00");
    EXPECT_TRUE(data.GetLevelInDailyFirstTime());
    EXPECT_TRUE(data.IsShowChallengeLevelButton());
    EXPECT_TRUE(data.GetChallengeLevelTimeUpdate());
    EXPECT_EQ(data.GetChallengeLevelMusicStar(), 0);
    EXPECT_EQ(data.ChallengeLevelRewardNumber, 0);
}

TEST_F(StoredValues, ComposedKeysAndSplitStampsKeepTheirForm) {
    data.SetFurnitureTypeUnLock(1, 2, "sofa", 2);
    EXPECT_EQ(Prefs::GetInt("FurnitureTypeUnLock_1_2_sofa_"), 2);
    EXPECT_EQ(data.GetCatsSelectedType(1, 1), "0");
    // Without a stored stamp the split gives the single piece "-1", not an empty list.
    EXPECT_THAT(data.GetGoLuckyDrawTime(), testing::ElementsAre("-1"));
    data.SetGoLuckyDrawTime("2027_3_1");
    EXPECT_THAT(data.GetGoLuckyDrawTime(), testing::ElementsAre("2027", "3", "1"));
}

TEST_F(StoredValues, TheDebugSwitchSkipsTheTutorialWithoutStoringThat) {
    auto& launch = Node::Create("Launch").Add<Vantelo::Kv::Launch>();
    launch.isDebug = true;
    EXPECT_EQ(data.ExternalGuide, 4);
    launch.isDebug = false;
    // Back to 0 with the switch off, so the 4 was answered but not saved.
    EXPECT_EQ(data.ExternalGuide, 0);
}

}  // namespace
}  // namespace qv
