/*
 * Follows the money from an advertisement to the services: a mediated impression fans out into a
 * fixed series of records, a direct one goes to attribution without touching the stored total, and
 * repeated launches show which amounts carry over. The first test compares its records in order,
 * so moving a call in the manager breaks it.
 */
#include "services/AdsFixture.h"
#include "support/Playtest.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;

using Revenue = AdsFixture;

TEST_F(Revenue, ALargeImpressionReachesEveryServiceStageAndMilestoneInOrder) {
    Start();
    Manager().OnAdRevenuePaidEvent({0.15, "INTER", "net", "unit", "exact"});

    Lines expected;
    const auto second = [&expected](const std::string& event, const std::string& value) {
        expected.push_back(
            event + " ad_platform='AppLovin' ad_source='net' ad_unit_name='unit' ad_format='INTER' value=" + value +
            "d currency='USD'");
    };
    second("ad_impression", "0.15");
    second("ad_impression_revenue", "0.15");
    for (const std::string stage : {"0002", "0005", "001", "002", "003", "005", "007", "01"})
        second("ad_revenue_" + stage, "0.15");
    // These carry a share of the value: 0.15 at 90 percent is 0.135, at 60 percent 0.09.
    second("ad_impression90", "0.135");
    second("ad_impression80", "0.12");
    second("ad_impression70", "0.105");
    second("ad_impression60", "0.09");
    for (const std::string milestone : {"001", "002", "003", "005", "007", "01"})
        expected.push_back("af_iaa_revenue" + milestone);
    expected.push_back("adRevenue network='net' monetisation='mediated' revenue=0.15d currency='USD'");
    expected.push_back("AdImpression fb_currency='USD' valueToSum=0.15f");

    const Lines sent = Take();
    EXPECT_THAT(sent.at(0), testing::StartsWith("Ad_Revenue_Postback "));
    EXPECT_EQ(Lines(sent.begin() + 1, sent.end()), expected);
}

TEST_F(Revenue, TheDirectServicesImpressionsGoToAttributionAlone) {
    Start();
    game->Do("ads ready 0.25");
    Manager().ShowAdmobOpen();
    game->Wait(2);
    EXPECT_THAT(Take(), Contains("adRevenue network='googleadmob' monetisation='direct' revenue=0.25d currency='USD'"));
    // Null, not zero: the lifetime total has not been written at all.
    EXPECT_TRUE(game->Pref("af_iaa_revenue").IsNull());
}

// On a Russian-language device every later launch opens with one mediated impression.
TEST(RevenueAcrossLaunches, StagesStartAgainAndAMilestoneFiresOnce) {
    const GameSetup device{.language = "ru"};
    Playtest game(device);
    game.WaitForLevel();
    const auto launchAndEarn = [&] {
        game.Relaunch(device);
        game.Do("ads ready 0.004");
        game.WaitForLevel();
        Lines thresholds;
        for (const auto& event : game.Events()) {
            if (event.name.starts_with("ad_revenue_") || event.name.starts_with("af_iaa"))
                thresholds.push_back(event.name);
        }
        return thresholds;
    };
    // Each launch earns 0.004. Stages gather their own sums across launches and go back to zero on
    // firing: 001 reaches 0.012 in the third launch, fires, and holds 0.004 after the fourth. The
    // milestone reads the lifetime total, so it does not fire again at 0.016.
    EXPECT_THAT(launchAndEarn(), ElementsAre("ad_revenue_0002"));
    EXPECT_THAT(launchAndEarn(), ElementsAre("ad_revenue_0002", "ad_revenue_0005"));
    EXPECT_THAT(launchAndEarn(), ElementsAre("ad_revenue_0002", "ad_revenue_001", "af_iaa_revenue001"));
    EXPECT_THAT(launchAndEarn(), ElementsAre("ad_revenue_0002", "ad_revenue_0005"));
    EXPECT_EQ(game.Pref("af_iaa_revenue"), 0.016);
    EXPECT_EQ(game.Pref("ad_revenue_001"), 0.004);
}

}  // namespace
}  // namespace qv
