/*
 * Runs rewarded videos and interstitials through one cycle: load, show, report to the caller's
 * handlers, load again. Each kind has a listener that turns the mediation service's events into
 * calls of the handlers and scene kept from the last show. BeginFullScreenAd raises
 * fullScreenAdUp_ before Show, and the hidden or failed event lowers it, so a second request in
 * between is refused.
 */
#include <algorithm>

#include "platform/motion/Tween.h"
#include "services/ads/ADUtility.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/startup/Launch.h"
#include "shell/state/GameCacheData.h"

namespace qv {
namespace {

constexpr int kMostDoublings = 6;

void SetInAD(bool inAd) {
    if (const auto& launch = Vantelo::Kv::Launch::Instance) launch->InAD = inAd;
}

}  // namespace

// Waits 2, 4, 8... and at most 64 seconds.
void ADUtility::RetryLoad(int attempt, void (ADUtility::*load)()) {
    // The callers raise their counter first, so a first failure passes 1 and waits 1 << 1 = 2
    // seconds; an eighth passes 8, is held to 6 and waits 64.
    const int seconds = 1 << std::min(kMostDoublings, attempt);
    Tween::After(this, static_cast<float>(seconds), [this, load] { (this->*load)(); });
}

void ADUtility::BeginFullScreenAd() {
    fullScreenAdUp_ = true;
    SetInAD(true);
}

// No resume follows an advertisement that never showed, and the next loss of focus will be the player's own.
void ADUtility::AbandonFullScreenAd() {
    fullScreenAdUp_ = false;
    SetInAD(false);
}

void ADUtility::SetUpRewarded() {
    AdListener on;
    on.loaded = {this, [this] { rewardedRetryAttempt = 0; }};
    on.loadFailed = {this, [this] { RetryLoad(++rewardedRetryAttempt, &ADUtility::LoadRewardedAd); }};
    on.displayed = {this, [this] { OnRewardDisplay(CurRewardScene); }};
    on.displayFailed = {this, [this] { OnRewardedFailed(); }};
    on.rewarded = {this, [this] { OnRewardEarned(); }};
    on.hidden = {this, [this] { OnRewardedHidden(); }};
    Listen(AdKind::Rewarded, std::move(on));
    LoadRewardedAd();
}

void ADUtility::LoadRewardedAd() { AdMediation::Get().Load(Unit(AdKind::Rewarded)); }

bool ADUtility::IsRewardeAdCanShow() const {
    return !fullScreenAdUp_ && AdMediation::Get().IsReady(Unit(AdKind::Rewarded));
}

void ADUtility::ShowRewardedAd(RewardADScene scene, RewardHandler onDisplay, RewardHandler onDisplayFilail,
                               RewardHandler onHide, RewardHandler onRewarded) {
    // A refusal goes straight to the caller's own handler before any member is touched, so an
    // advertisement that is up keeps its scene and handlers.
    if (!IsRewardeAdCanShow()) return onDisplayFilail(scene);
    BeginFullScreenAd();
    CurRewardScene = scene;
    OnRewardDisplay = std::move(onDisplay);
    OnRewardDisplayFail = std::move(onDisplayFilail);
    OnRewardHide = std::move(onHide);
    OnRewardRewarded = std::move(onRewarded);
    AdMediation::Get().Show(Unit(AdKind::Rewarded), PlacementName(scene));
}

void ADUtility::OnRewardedFailed() {
    AbandonFullScreenAd();
    // No reward is due for a video that failed to show, so a later report must find no handler.
    OnRewardRewarded.reset();
    std::exchange(OnRewardDisplayFail, {})(CurRewardScene);
    LoadRewardedAd();
}

// Some networks report the reward only after the video has closed, so its handler outlasts the others.
void ADUtility::OnRewardEarned() {
    // Taking the handler out makes a repeated report pay nothing and count nothing.
    const auto handler = std::exchange(OnRewardRewarded, std::nullopt);
    if (!handler) return;
    (*handler)(CurRewardScene);
    AnalyticsUtility::UserAdd_RvAdsNum();
}

void ADUtility::OnRewardedHidden() {
    // Lowered before the handler runs, since a handler that asks for another advertisement would
    // otherwise be refused. InAD stays set here, unlike after a failure.
    fullScreenAdUp_ = false;
    std::exchange(OnRewardHide, {})(CurRewardScene);
    LoadRewardedAd();
}

void ADUtility::SetUpInterstitial() {
    AdListener on;
    on.loaded = {this, [this] { interstitialRetryAttempt = 0; }};
    on.loadFailed = {this, [this] { RetryLoad(++interstitialRetryAttempt, &ADUtility::LoadInterstitial); }};
    on.displayed = {this, [this] { OnInterstitialDisplay(CurInterstitialScene); }};
    on.displayFailed = {this, [this] { OnInterstitialFailed(); }};
    on.hidden = {this, [this] { OnInterstitialHidden(); }};
    Listen(AdKind::Interstitial, std::move(on));
    LoadInterstitial();
}

void ADUtility::LoadInterstitial() {
    // Retries come through here as well, so they stop once AdDisableData is no longer 0: without a
    // request, no failure follows to start the next.
    if (GameCacheData::Instance->AdDisableData == 0) AdMediation::Get().Load(Unit(AdKind::Interstitial));
}

bool ADUtility::IsInterstitialCanShow() const {
    return !fullScreenAdUp_ && AdMediation::Get().IsReady(Unit(AdKind::Interstitial));
}

void ADUtility::ShowInterstitial(InterstitialADScene scene, InterstitialHandler onDisplay,
                                 InterstitialHandler onDisplayFilail, InterstitialHandler onHide) {
    if (!IsInterstitialCanShow()) return onDisplayFilail(scene);
    BeginFullScreenAd();
    CurInterstitialScene = scene;
    OnInterstitialDisplay = std::move(onDisplay);
    OnInterstitialDisplayFail = std::move(onDisplayFilail);
    OnInterstitialHide = std::move(onHide);
    AdMediation::Get().Show(Unit(AdKind::Interstitial), PlacementName(scene));
}

void ADUtility::OnInterstitialFailed() {
    AbandonFullScreenAd();
    LoadInterstitial();
    std::exchange(OnInterstitialDisplayFail, {})(CurInterstitialScene);
}

void ADUtility::OnInterstitialHidden() {
    fullScreenAdUp_ = false;
    LoadInterstitial();
    // The member is emptied before the handler is called, so if the handler starts a new show, the
    // callback stored for it is not wiped.
    std::exchange(OnInterstitialHide, {})(CurInterstitialScene);
}

}  // namespace qv
