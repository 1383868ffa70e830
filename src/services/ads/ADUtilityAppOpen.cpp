/*
 * Shows app-open advertisements at launch and when the player comes back. There are two routes:
 * the mobile-advertising service's, whose loaded advertisement is held in appOpenAd, and the
 * mediation service's on Russian-language devices. On both, a return must pass
 * MayGreetReturningPlayer, and fullScreenAdUp_ is raised before showing and lowered when the
 * advertisement ends or fails, after which the next one is loaded.
 */
#include "platform/core/Log.h"
#include "platform/settings/Settings.h"
#include "run/controller/GameControllerForRuntime.h"
#include "services/ads/ADUtility.h"
#include "services/analytics/AnalyticsUtility.h"
#include "services/revenue/AdRevenue.h"
#include "shell/language/Utilitys.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/state/GameCacheData.h"

namespace qv {
namespace {

constexpr double kSecondsUsable = 4 * 60 * 60;

// The launch's loading screen stays up until the level controller hears this.
void EndLaunchWait() {
    // The cast gives null when there is no controller or it is of another type, and then there is
    // nothing to set.
    if (auto* controller = dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Pointer()))
        controller->openAD = true;
}

}  // namespace

bool ADUtility::IsOpenAdAvailable() const {
    if (fullScreenAdUp_) return false;
    if (Utilitys::IsRu()) return AdMediation::Get().IsReady(Unit(AdKind::AppOpen));
    // An advertisement loaded at 10:00 is refused from 14:00 on, since kSecondsUsable is 14,400.
    return appOpenAd && appOpenAd->CanShow() && Clock::Now() < _expireTime;
}

bool ADUtility::MayGreetReturningPlayer() const {
    const auto& loading = Vantelo::Kv::LoadingUIPanel::Instance;
    const bool startingUp = loading && loading->IsInitLoading;
    return !pausedByAd_ && !startingUp && IsOpenAdAvailable() && GameCacheData::Instance->AdDisableData != 1;
}

void ADUtility::OnAppStateChanged(MobileAds::AppState state) {
    if (state != MobileAds::AppState::Foreground || !MayGreetReturningPlayer()) return;
    AnalyticsUtility::Track_Ads_Splash("AdSplashBack", "Admob");
    ShowAdmobOpen();
}

void ADUtility::OnPause(bool paused) {
    if (paused) {
        // Recorded at the pause, because fullScreenAdUp_ may already be false again when the
        // resume is handled; MayGreetReturningPlayer can then still tell that an advertisement
        // caused it.
        pausedByAd_ = fullScreenAdUp_;
    } else if (Utilitys::IsRu() && MayGreetReturningPlayer()) {
        AnalyticsUtility::Track_Ads_Splash("AdSplashBack", "Max");
        ShowMaxOpen();
    }
}

void ADUtility::LoadOpenAd() {
    appOpenAd.reset();
    Log::Debug("Loading the app open ad.");
    MobileAds::Get().LoadAppOpen(Settings::Current().ads.directAppOpenUnitId,
                                 {this, [this](auto ad) { OnOpenAdLoaded(std::move(ad)); }});
}

void ADUtility::OnOpenAdLoaded(std::shared_ptr<AppOpenAd> ad) {
    if (!ad) return;
    Log::Debug("App open ad loaded with response : {}", ad->ResponseInfo());
    _expireTime = Clock::Now().AddSeconds(kSecondsUsable);
    ad->paid = {this,
                [](const AdValue& value) { AdRevenue::ReportDirect("App open ad paid {0} {1}  to   af {2}.", value); }};
    ad->impressionRecorded = {this, [] { Log::Debug("App open ad recorded an impression."); }};
    ad->clicked = {this, [] { Log::Debug("App open ad was clicked."); }};
    ad->opened = {this, [] { Log::Debug("App open ad full screen content opened."); }};
    ad->closed = {this, [this] { OnOpenAdClosed(); }};
    ad->failed = {this, [this](const std::string& error) { OnOpenAdFailed(error); }};
    // Stored only once its handlers are in place, so whatever ShowAdmobOpen can reach already
    // reports its end.
    appOpenAd = std::move(ad);
}

void ADUtility::ShowAdmobOpen(Callback<> dismiss, Callback<std::string> failed) {
    // Fails through the argument and not openAdFailed_, which may belong to the advertisement that
    // is up.
    if (!appOpenAd || !IsOpenAdAvailable()) {
        const std::string error = "App open ad is not ready yet.";
        Log::Error("{}", error);
        return failed(error);
    }
    fullScreenAdUp_ = true;
    openAdDismissed_ = std::move(dismiss);
    openAdFailed_ = std::move(failed);
    appOpenAd->Show();
}

void ADUtility::OnOpenAdClosed() {
    Log::Debug("App open ad full screen content closed.");
    fullScreenAdUp_ = false;
    LoadOpenAd();
    // LoadOpenAd has already dropped the shown advertisement, so a handler that asks for another
    // is refused until the new one arrives.
    std::exchange(openAdDismissed_, {})();
}

void ADUtility::OnOpenAdFailed(const std::string& error) {
    Log::Error("App open ad failed to open full screen content with error : {}", error);
    fullScreenAdUp_ = false;
    LoadOpenAd();
    std::exchange(openAdFailed_, {})(error);
}

void ADUtility::SetUpMediatedAppOpen() {
    const Callback<> over(this, [this] { OnAppOpenDismissedEvent(); });
    // Failure and dismissal are handled alike: either way the launch must stop waiting.
    Listen(AdKind::AppOpen, {.displayFailed = over, .hidden = over});
    AdMediation::Get().Load(Unit(AdKind::AppOpen));
}

void ADUtility::ShowMaxOpen() {
    const AdUnit unit = Unit(AdKind::AppOpen);
    const bool ready = AdMediation::Get().IsReady(unit);
    if (!ready) AdMediation::Get().Load(unit);
    // Nothing is shown on this path, so no dismissal event would come to end the launch wait.
    if (!ready || fullScreenAdUp_) return EndLaunchWait();
    fullScreenAdUp_ = true;
    AdMediation::Get().Show(unit, {});
}

void ADUtility::OnAppOpenDismissedEvent() {
    fullScreenAdUp_ = false;
    EndLaunchWait();
    AdMediation::Get().Load(Unit(AdKind::AppOpen));
}

}  // namespace qv
