/*
 * Carries a request for a rewarded video or an interstitial from the screen's call to its
 * callbacks, with tracking and the loading indicator around it. A rewarded request finds its
 * tracking context in members set beforehand, copies them, and gives the copy to the handler that
 * pays the reward. An interstitial request first asks the store and the ad manager whether one may
 * show, and lets the game go on at once if not. With the debug switch on, both pay out without
 * asking the ad manager for anything.
 */
#include "services/ads/AdvertisingVideoController.h"

#include "services/ads/ADUtility.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/startup/GameManager.h"
#include "shell/startup/Launch.h"
#include "shell/state/GameCacheData.h"
#include "ui/hud/InternalUIController.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

using Vantelo::Kv::GameManager;
using Vantelo::Kv::Launch;

// Null while there is no root panel, so the helpers that use it test for that and then do nothing.
InternalUIController* Hud() {
    const auto& root = InternalUIRootUIPanel::Instance;
    return root ? root->GetInternalUIController().Pointer() : nullptr;
}

void ShowLoad() {
    if (auto* hud = Hud()) hud->ShowHideLoad(true);
}

void HideLoad() {
    if (auto* hud = Hud()) hud->ShowHideLoad(false);
}

void SetInterstitialOnScreen(bool onScreen) {
    if (auto* hud = Hud()) hud->isInsertScreen = onScreen;
}

void TrackInterstitialShown(const std::string& name) {
    AnalyticsUtility::Track_Ads_Interstitial(name, GameCacheData::Instance->PlayerPlayMusicID(),
                                             GameManager::IsInstallDay());
    AnalyticsUtility::UserAdd_InterAdsNum();
}

// The tracking context as one request found it. Another request cannot change what this one's reward is reported as.
struct Tracking {
    std::string adsType;
    int adsNumAll;
    int adsNumNow;

    // The click, success and return functions share this signature, so one method can send each of
    // them.
    void Send(void (*track)(const std::string&, int, int)) const {
        if (!adsType.empty()) track(adsType, adsNumAll, adsNumNow);
    }
};

}  // namespace

// The component created last is the one that `Play` uses, so `Play` needs one to exist.
void AdvertisingVideoController::OnCreate() { Instance = this; }

void AdvertisingVideoController::Play(const RewardedVideo& video) {
    // The context has to be set first, because `PlayAdvertising` copies it as it starts.
    Instance->PlayAdvertisingDataTrack(video.adsType, video.needed, video.watched);
    Instance->PlayAdvertising(video.scene, video.rewarded, video.notReady, video.displayed, video.hidden,
                              video.displayFailed);
}

void AdvertisingVideoController::PlayAdvertisingDataTrack(const std::string& type, int needed, int watched) {
    adsType = type;
    adsNumAll = needed;
    // Counts the video being asked for: with 3 needed and 1 watched, this is number 2 of 3.
    adsNumNow = watched + 1;
}

void AdvertisingVideoController::PlayAdvertising(RewardADScene scene, Callback<> rewards, Callback<> filail,
                                                 Callback<> display, Callback<> hide, Callback<> displayFilail) {
    if (Launch::IsDebug()) {
        rewards();
        HideLoad();
        return;
    }
    ADUtility& ads = *ADUtility::Instance;
    const Tracking tracking{adsType, adsNumAll, adsNumNow};
    tracking.Send(AnalyticsUtility::Track_Ads_Click);
    // The indicator belongs to the advertisement that is up.
    if (ads.IsFullScreenAdUp()) return filail();

    ShowLoad();
    if (!ads.IsRewardeAdCanShow()) {
        filail();
        HideLoad();
        return;
    }
    // Counted when the video is asked for, before it is known whether it will show.
    AnalyticsUtility::AppsFlyerTrack_AdRewardAD();
    tracking.Send(AnalyticsUtility::Track_Ads_Suc);

    // The screen's callback runs before the indicator goes, whereas `payReward` takes the
    // indicator away first.
    const auto endingWith = [this](Callback<> callback) {
        return ADUtility::RewardHandler(this, [callback](RewardADScene) {
            callback();
            HideLoad();
        });
    };
    const auto payReward = [this, tracking, rewards](RewardADScene) {
        tracking.Send(AnalyticsUtility::Track_Ads_Return);
        HideLoad();
        rewards();
        // Keeps a later request that sets no context from being tracked under this one's name.
        adsType.clear();
    };
    ads.ShowRewardedAd(scene, {this, [display](RewardADScene) { display(); }}, endingWith(displayFilail),
                       endingWith(hide), {this, payReward});
}

void AdvertisingVideoController::PlayInsetScreenAdvertising(InterstitialADScene scene, const std::string& name,
                                                            Callback<> insetScreenReward) {
    GameCacheData& store = *GameCacheData::Instance;
    if (Launch::IsDebug()) {
        SetInterstitialOnScreen(false);
        store.InterstitialDisplayed();
        // Reported under a fixed name, whatever `name` the caller gave.
        TrackInterstitialShown("AdSettle");
        insetScreenReward();
        return;
    }
    if (store.InterstitialInCD() || !ADUtility::Instance->IsInterstitialCanShow()) return insetScreenReward();

    AnalyticsUtility::Track_Ads_Interstitial_Pre(name);
    AnalyticsUtility::AppsFlyerTrack_InsertionADs();
    // Recorded before the outcome is known, so a request that then fails to show counts as well.
    store.InterstitialDisplayed();

    const auto displayed = [name](InterstitialADScene) {
        SetInterstitialOnScreen(true);
        TrackInterstitialShown(name);
    };
    const auto goOn = [insetScreenReward](InterstitialADScene) {
        SetInterstitialOnScreen(false);
        insetScreenReward();
    };
    // One handler serves both of the last two outcomes, so the flag is cleared and the game goes
    // on in either.
    ADUtility::Instance->ShowInterstitial(scene, {this, displayed}, {this, goOn}, {this, goOn});
}

}  // namespace qv
