#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/scene/Component.h"
#include "platform/services/AdMediation.h"
#include "platform/services/HeaderBidding.h"
#include "platform/services/MobileAds.h"
#include "services/ads/Placements.h"

namespace qv {

// Owns the two advertising services and keeps their advertisements loaded. The mediation service serves everything but
// the app-open and native advertisements; on Russian-language devices, where the other service never starts, it serves
// those too. Screens ask `AdvertisingVideoController` for rewarded videos and interstitials.
//
// There is one full-screen advertisement at a time. A request that comes while another is up fails.
class ADUtility : public Component {
public:
    using RewardHandler = Callback<RewardADScene>;
    using InterstitialHandler = Callback<InterstitialADScene>;

    static inline Ref<ADUtility> Instance;

    void InitAD();

    bool IsFullScreenAdUp() const { return fullScreenAdUp_; }

    bool IsRewardeAdCanShow() const;
    void ShowRewardedAd(RewardADScene scene, RewardHandler onDisplay, RewardHandler onDisplayFilail,
                        RewardHandler onHide, RewardHandler onRewarded);
    void LoadRewardedAd();

    bool IsInterstitialCanShow() const;
    void ShowInterstitial(InterstitialADScene scene, InterstitialHandler onDisplay, InterstitialHandler onDisplayFilail,
                          InterstitialHandler onHide);
    void LoadInterstitial();

    void ShowBanner();
    void HideBanner();
    // The medium rectangle.
    void ShowMRec();
    void HideMRec();

    bool IsOpenAdAvailable() const;
    // The mobile-advertising service's app-open advertisement. Exactly one of the callbacks runs.
    void ShowAdmobOpen(Callback<> dismiss = {}, Callback<std::string> failed = {});
    // The mediation service's. However it ends, the level controller's `openAD` is set.
    void ShowMaxOpen();

    void OnAdRevenuePaidEvent(const Impression& impression);

    // Header bidding, which is not switched on.
    void InitPubMatic();
    void InitAmazon();
    void RequestBanner();

    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    static AdUnit Unit(AdKind kind);
    void Listen(AdKind kind, AdListener listener);
    void OnMediationInitialised();
    void RetryLoad(int attempt, void (ADUtility::*load)());
    void BeginFullScreenAd();
    void AbandonFullScreenAd();

    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnConsentFormDone(const std::optional<std::string>& formError);
    void MonitorConsentString();

    void SetUpRewarded();
    void OnRewardedFailed();
    void OnRewardEarned();
    void OnRewardedHidden();

    void SetUpInterstitial();
    void OnInterstitialFailed();
    void OnInterstitialHidden();

    void SetUpMRec();
    void CreateBanner();

    void SetUpMediatedAppOpen();
    void OnAppOpenDismissedEvent();
    void LoadOpenAd();
    void OnOpenAdLoaded(std::shared_ptr<AppOpenAd> ad);
    void OnOpenAdClosed();
    void OnOpenAdFailed(const std::string& error);
    void OnAppStateChanged(MobileAds::AppState state);
    bool MayGreetReturningPlayer() const;

    bool fullScreenAdUp_ = false;
    bool pausedByAd_ = false;  // The latest pause was an advertisement's, and not the player leaving.

    // Loads that failed in a row.
    int rewardedRetryAttempt = 0;
    int interstitialRetryAttempt = 0;

    RewardADScene CurRewardScene{};
    RewardHandler OnRewardDisplay;
    RewardHandler OnRewardDisplayFail;
    RewardHandler OnRewardHide;
    std::optional<RewardHandler> OnRewardRewarded;  // Until the reward is paid.

    InterstitialADScene CurInterstitialScene{};
    InterstitialHandler OnInterstitialDisplay;
    InterstitialHandler OnInterstitialDisplayFail;
    InterstitialHandler OnInterstitialHide;

    std::shared_ptr<AppOpenAd> appOpenAd;
    DateTime _expireTime;
    Callback<> openAdDismissed_;
    Callback<std::string> openAdFailed_;

    std::shared_ptr<HeaderBidding::Request> bannerAdRequest;
};

}  // namespace qv
