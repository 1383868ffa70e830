/*
 * Plays through advertisement scenes in a scripted game and checks what is shown, when, and under
 * which provider's name. The AdProviders tests run once for each market and pick their
 * expectations by language, while the Ads tests run once. Outcomes are read from recorded events
 * and from the callbacks that AdsFixture notes. Reading takes the records away, so a check sees
 * what came since the one before it.
 */
#include "platform/scene/Template.h"
#include "run/controller/GameControllerForRuntime.h"
#include "services/AdsFixture.h"
#include "services/ads/AdmobNative.h"
#include "templates/ads/NativeAdCard.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Which service serves the app-open and the result screen's advertisements depends on the device's language.
struct Market {
    std::string language;
    std::string provider;
};

// GoogleTest finds this function by argument lookup and prints a failing market by its language
// instead of its bytes.
void PrintTo(const Market& market, std::ostream* stream) { *stream << market.language; }

class AdProviders : public AdsFixture, public testing::WithParamInterface<Market> {
protected:
    // The language selects the provider, and ads tells the scripted service how to behave, such as
    // "ready" or "fail".
    static GameSetup Player(const std::string& ads = "ready") {
        GameSetup setup = GameSetup::PastGuide();
        setup.language = GetParam().language;
        setup.ads = ads;
        return setup;
    }

    // Describes the splash events since the last reading as type and provider, for example
    // "AdSplashBack Max".
    Lines Splashes() {
        Lines splashes;
        for (const auto& event : game->Events("Ads_Splash"))
            splashes.push_back(event["AdsType"].Text() + " " + event["AdFrom"].Text());
        return splashes;
    }
};

INSTANTIATE_TEST_SUITE_P(, AdProviders, testing::Values(Market{"en", "Admob"}, Market{"ru", "Max"}));

TEST_P(AdProviders, ALaterLaunchOpensWithOneAdvertisement) {
    game.emplace(Player().With("KEY_LOGIN_TIME", 1));
    game->WaitForLevel();
    game->Wait(3);
    EXPECT_THAT(Splashes(), ElementsAre("AdSplashLogin " + GetParam().provider));
    // The consent string is stored in the Admob market alone.
    EXPECT_EQ(game->Pref("IABTCF_TCString").IsNull(), GetParam().language == "ru");
}

TEST_P(AdProviders, AnAdvertisementThatFailsEndsTheLaunchsWait) {
    game.emplace(Player("fail").With("KEY_LOGIN_TIME", 1));
    game->Wait(3);
    // The failed show is still recorded once; what must not remain is the loading panel.
    EXPECT_EQ(Splashes().size(), 1u);
    EXPECT_FALSE(game->OnScreen("LoadingUIPanel"));
}

TEST_P(AdProviders, SoDoesOneThatIsNoLongerReady) {
    Start(Player());
    game->Do("ads none");
    // The two paths report failure differently: the Max call takes no callbacks and sets openAD on
    // the controller, while the Admob call answers through its second callback.
    if (GetParam().language == "ru") {
        Manager().ShowMaxOpen();
        EXPECT_EQ(dynamic_cast<GameControllerForRuntime&>(*BaseGameController::theCtrl).openAD, true);
    } else {
        Manager().ShowAdmobOpen(Note("dismissed"), Note<std::string>("failed"));
        EXPECT_THAT(Heard(), ElementsAre("failed"));
    }
}

TEST_P(AdProviders, ComingBackShowsOneButTheEndOfAnAdvertisementDoesNot) {
    Start(Player());
    // The second round shows that one video and return leave nothing behind that changes the next.
    for (int round = 0; round < 2; ++round) {
        AskForVideo();
        game->Wait(3);
        EXPECT_THAT(Splashes(), IsEmpty());
        LeaveAndReturn();
        game->Wait(4);
        EXPECT_THAT(Splashes(), ElementsAre("AdSplashBack " + GetParam().provider));
    }
}

TEST_P(AdProviders, TheResultScreensAdvertisementShowsOnlyWhileItIsWanted) {
    Start(Player());
    const bool native = GetParam().language != "ru";
    auto& view = Instantiate<AdmobNative>(BuildAdmobNative);

    view.ShowNativeAD();
    game->Wait(0.2);
    // Only the Admob view becomes active, yet both markets record one event with their provider's
    // name.
    EXPECT_EQ(view.node().IsActive(), native);
    EXPECT_THAT(Take("analytics"), ElementsAre(EndsWith("AdFrom='" + GetParam().provider + "'")));
    view.HideNativeAD();

    view.ShowNativeAD();
    // No time passes between showing and hiding, so the Admob market records nothing, whereas the
    // other still records its one event.
    view.HideNativeAD();
    game->Wait(0.2);
    EXPECT_FALSE(view.node().IsActive());
    EXPECT_EQ(Take("analytics").size(), native ? 0u : 1u);
}

using Ads = AdsFixture;

TEST_F(Ads, AnAppOpenAdvertisementGoesStaleAfterFourHours) {
    Start();
    // 12:59 and 13:01 lie a minute to either side of the limit, which puts the loading at about
    // 09:00.
    game->Do("clock 2027-03-01T12:59:00");
    EXPECT_TRUE(Manager().IsOpenAdAvailable());
    game->Do("clock 2027-03-01T13:01:00");
    LeaveAndReturn();
    EXPECT_THAT(Take("ads"), IsEmpty());
}

TEST_F(Ads, TheBannerComesBackWithItsPlacement) {
    GameSetup setup = GameSetup::PastGuide();
    setup.options = {"--house-ads"};
    Start(setup);
    for (int round = 0; round < 2; ++round) {
        Manager().ShowBanner();
        // Asking again while the banner is up must not add a second show; the check below expects
        // exactly one.
        Manager().ShowBanner();
        game->Wait(31);
        EXPECT_THAT(game->Texts("BannerAd"), Contains("Ad"));
        EXPECT_THAT(Take("ads"), ElementsAre("show format='BANNER' placement='Quorvina_Banner_Placement'"));
        Manager().HideBanner();
        EXPECT_FALSE(game->IsShown("BannerAd"));
        // Discards what hiding recorded, so the next round starts from an empty record.
        Take();
    }
}

TEST_F(Ads, WithTheProviderOffNothingIsServedOrAsked) {
    GameSetup setup = GameSetup::PastGuide();
    setup.settings = R"({"ads": {"enabled": false}})";
    Start(setup);
    AskForVideo();
    EXPECT_THAT(Heard(), ElementsAre("notReady"));
    // With the provider off, consent is not gathered either.
    EXPECT_TRUE(game->Pref("IABTCF_TCString").IsNull());
}

TEST_F(Ads, TheDebuggerShowsWhatIsLoadedAndCloses) {
    Start();
    AdMediation::Get().ShowDebugger();
    game->Wait(0.5);
    EXPECT_THAT(game->Texts("AdDebugger/REWARDED"), Contains("Ready"));
    game->Tap("AdDebugger/closeButton");
    EXPECT_FALSE(game->IsShown("AdDebugger"));
}

TEST_F(Ads, ABidsAnswerIsPassedOnUnlessALaterRequestWithdrewIt) {
    struct Mediation : AdMediation {
        void SetExtraParameter(const AdUnit&, const std::string& key, const std::string&) override {
            calls.push_back(key);
        }
        void CreateView(const AdUnit&) override { calls.push_back("create"); }
        Lines calls;
    };
    Start();
    // Installed after the start-up, so that the list holds just the calls caused by the two
    // requests below.
    const auto& mediation = AdMediation::Install<Mediation>();
    Manager().RequestBanner();
    // The second request withdraws the first. One answer is passed on, here an error, and then one
    // view is created; without the withdrawal the pair would appear twice.
    Manager().RequestBanner();
    game->Wait(0.1);
    EXPECT_THAT(mediation.calls, ElementsAre("amazon_ad_error", "create"));
}

}  // namespace
}  // namespace qv
