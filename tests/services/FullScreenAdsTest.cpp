/*
 * Plays rewarded videos, interstitials and the built-in house advertisement in a loaded game and
 * checks what the asking screen hears, what the services record and whether the game stands
 * paused. Start() comes first in each test, since it creates the game and drops the records of
 * loading. The ads command then sets how requests turn out, Wait() lets an advertisement run, and
 * Heard() and Take() hand over what has gathered and empty it.
 */
#include "platform/Engine.h"
#include "platform/core/Time.h"
#include "services/AdsFixture.h"
#include "shell/startup/Launch.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Vantelo::Kv::Launch;

using FullScreenAds = AdsFixture;

TEST_F(FullScreenAds, AVideoEndsInOneOutcomeAndLeavesTheGameOutOfTheAdvertisement) {
    // The second "ready" row follows a failed and a missing video, so it breaks if either leaves
    // the manager busy or the game paused.
    const std::pair<std::string, Lines> cases[] = {
        {"ready", {"displayed", "rewarded", "hidden"}},
        {"skip", {"displayed", "hidden"}},
        {"fail", {"displayFailed"}},
        {"none", {"notReady"}},
        {"ready", {"displayed", "rewarded", "hidden"}},
    };
    Start();
    for (const auto& [mode, outcome] : cases) {
        game->Do("ads " + mode);
        AskForVideo();
        game->Wait(1.5);
        EXPECT_EQ(Heard(), outcome) << mode;
        EXPECT_FALSE(Launch::Instance->InAD) << mode;
        EXPECT_FALSE(Engine::IsPaused()) << mode;
    }
}

TEST_F(FullScreenAds, AVideoPausesTheGameWithoutCountingAsLeavingIt) {
    Start();
    AskForVideo();
    game->Wait(0.1);
    // Time::Now() stands still during the video although game->Wait() goes on, so an unchanged
    // reading shows that regaining focus did not resume the game early.
    const double frozenAt = Time::Now();
    LeaveAndReturn();
    game->Wait(0.5);
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_TRUE(Launch::Instance->InAD);
    EXPECT_EQ(Time::Now(), frozenAt);

    game->Wait(3);
    EXPECT_THAT(Take("analytics"), ElementsAre("Ads_Click AdsType='AdCoin' AdsNumAll=3 AdsNumNow=2",
                                               "Ads_Suc AdsType='AdCoin' AdsNumAll=3 AdsNumNow=2",
                                               "Ads_Return AdsType='AdCoin' AdsNumAll=3 AdsNumNow=2"));

    AskForVideo("");
    game->Wait(2);
    const Lines untracked = Take();
    EXPECT_THAT(untracked, Contains("show format='REWARDED' placement='GoldUI'"));
    EXPECT_THAT(untracked, Contains("add RvAdsNum=1"));
    EXPECT_THAT(untracked, Not(Contains(StartsWith("Ads_"))));
}

TEST_F(FullScreenAds, ASecondRequestTakesNothingFromTheFirst) {
    Start();
    AskForVideo("First");
    AskForVideo("Second");
    AskForInterstitial();
    // Goes straight to the manager to give the outcomes notes of their own. The refusal reaches
    // the third argument, and "stolen" turns up in neither list below.
    Manager().ShowRewardedAd(RewardADScene::Add_Hp, {}, Note<RewardADScene>("refused"), {},
                             Note<RewardADScene>("stolen"));
    EXPECT_THAT(Heard(), ElementsAre("notReady", "goOn", "refused"));
    EXPECT_TRUE(Launch::Instance->InAD);

    game->Wait(3);
    EXPECT_THAT(Heard(), ElementsAre("displayed", "rewarded", "hidden"));
    EXPECT_THAT(Take(), Contains(StartsWith("Ads_Return AdsType='First'")));
}

TEST_F(FullScreenAds, AScreenThatIsGoneHearsNothing) {
    Start();
    AskForVideo();
    // Replaces the asking screen while its video runs. Its callbacks go with it, yet the manager
    // must finish and be ready for another video.
    screen.emplace();
    game->Wait(2);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(Manager().IsRewardeAdCanShow());
}

TEST_F(FullScreenAds, TheDeveloperSwitchRewardsAtOnceAndShowsNothing) {
    Start();
    Launch::Instance->isDebug = true;
    AskForVideo();
    AskForInterstitial();
    EXPECT_THAT(Heard(), ElementsAre("rewarded", "goOn"));
    EXPECT_THAT(Take(), ElementsAre(StartsWith("Ads_Interstitial AdsType='AdSettle'"), "add InterAdsNum=1"));
}

TEST_F(FullScreenAds, AnInterstitialGoesOnExactlyOnce) {
    Start();
    for (const std::string mode : {"ready", "fail", "none"}) {
        game->Do("ads " + mode);
        AskForInterstitial();
        // Without an advertisement the answer comes at once, otherwise after the wait; the two
        // counts add up to one in each mode.
        EXPECT_EQ(Heard().size(), mode == "none" ? 1u : 0u) << mode;
        game->Wait(1.5);
        EXPECT_EQ(Heard().size(), mode == "none" ? 0u : 1u) << mode;
        EXPECT_FALSE(Launch::Instance->InAD) << mode;
        // Steps past the thirty-second spacing between interstitials, which would otherwise hold
        // back the next mode's request.
        Clock::Set(Clock::Now().AddSeconds(60));
    }
    Manager().ShowInterstitial({}, {}, Note<InterstitialADScene>("failed"), Note<InterstitialADScene>("hidden"));
    EXPECT_THAT(Heard(), ElementsAre("failed"));
    EXPECT_FALSE(Launch::Instance->InAD);
}

TEST_F(FullScreenAds, InterstitialsKeepThirtyWholeSecondsFromTheLastRequestEvenIfItFailed) {
    Start();
    game->Do("ads fail");
    const DateTime first = Clock::Now();
    // Offsets count from the first request, which fails and still starts the interval. 30.9 is cut
    // to 30 and held back, while 31.01 counts as 31 and passes; it would not if the refusal at
    // 30.9 had restarted the interval.
    for (const auto& [seconds, shows] :
         {std::pair{0.0, true}, {20, false}, {30.9, false}, {-100, false}, {31.01, true}}) {
        Clock::Set(first.AddSeconds(seconds));
        AskForInterstitial();
        game->Wait(0.2);
        EXPECT_EQ(game->Events("Ads_Interstitial_Pre").size(), shows ? 1u : 0u) << seconds;
    }
}

TEST_F(FullScreenAds, FailedLoadsWaitLongerEachTimeUntilOneSucceeds) {
    Start();
    // Runs quarter-second frames until a load is recorded, giving up after 100 seconds. Adding 0.3
    // before cutting to whole seconds absorbs the frame step: 1.75, 2.0 and 2.25 all give 2.
    const auto secondsToNextLoad = [this] {
        const double from = Time::Now();
        while (Time::Now() < from + 100 && std::ranges::count(Take(), "load format='REWARDED'") == 0)
            game->Do("frame 0.25");
        return static_cast<int>(Time::Now() - from + 0.3);
    };
    const auto failALoad = [this] {
        game->Do("ads none");
        Manager().LoadRewardedAd();
        Take();
    };
    failALoad();
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNextLoad(), seconds);

    game->Wait(0.1);
    game->Do("ads ready");
    // Called for its effect: it runs on to the pending retry, which now succeeds and resets the
    // delay.
    secondsToNextLoad();
    game->Wait(0.1);
    failALoad();
    EXPECT_EQ(secondsToNextLoad(), 2);
}

TEST_F(FullScreenAds, APlayerWithoutAdvertisementsGetsOnlyTheVideosTheyAskFor) {
    Start(GameSetup::PastGuide().With("AdDisableData_", 1));
    EXPECT_FALSE(Manager().IsInterstitialCanShow());
    EXPECT_TRUE(Manager().IsRewardeAdCanShow());
    LeaveAndReturn();
    EXPECT_THAT(Take("ads"), IsEmpty());
}

TEST_F(FullScreenAds, AHouseVideoPaysOnlyAfterItsCountdownAndKeepsThePointerFromTheGame) {
    GameSetup setup = GameSetup::PastGuide();
    setup.options = {"--house-ads"};
    Start(setup);

    AskForVideo();
    // At 2.8 seconds the reward is still outstanding, so closing gives no "rewarded"; at 3.2 the
    // countdown is over and continuing pays.
    game->Wait(2.8);
    EXPECT_EQ(game->Text("FullScreenAd/countdownText"), "Reward in 1 s");
    for (const Reply& node : game->Shown()) {
        if (node["tappable"].Bool()) {
            EXPECT_THAT(node["path"].Text(), testing::HasSubstr("FullScreenAd"));
        }
    }
    EXPECT_TRUE(game->State()["fullScreenAd"].Bool());
    game->Tap("FullScreenAd/closeButton");
    EXPECT_THAT(Heard(), ElementsAre("displayed", "hidden"));
    EXPECT_FALSE(game->State()["fullScreenAd"].Bool());

    game->Wait(0.2);
    AskForVideo();
    game->Wait(3.2);
    game->Tap("FullScreenAd/continueButton");
    EXPECT_THAT(Heard(), ElementsAre("displayed", "rewarded", "hidden"));
    EXPECT_THAT(Take("second"), IsEmpty());
}

}  // namespace
}  // namespace qv
