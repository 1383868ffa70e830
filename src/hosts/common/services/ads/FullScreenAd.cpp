/*
 * Runs a full-screen advertisement from its countdown to its close. When the countdown ends, the
 * advertisement is marked as watched and the continue button takes the countdown's place. Both
 * buttons lead to the same Close, which decides by that mark whether there is a reward.
 */
#include "hosts/common/services/ads/FullScreenAd.h"

#include <cmath>

#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/language/Utilitys.h"
#include "templates/ads/AdLayers.h"
#include "texts/ads.h"

namespace qv {
namespace {

constexpr float kSecondsToWatch = 3;

}  // namespace

void FullScreenAd::OnCreate() {
    view_.closeButton->onClick.Add(this, [this] { Close(); });
    view_.continueButton->onClick.Add(this, [this] { Close(); });
    // Without a countdown nothing sets watched_, so closing reports no reward.
    if (!view_.countdown) return;

    ShowTimeLeft(kSecondsToWatch);
    Tween::Value(this, kSecondsToWatch, 0, kSecondsToWatch, [this](float seconds) { ShowTimeLeft(seconds); })
        .Unscaled()
        .OnComplete([this] { OnWatched(); });
}

void FullScreenAd::ShowTimeLeft(float seconds) {
    // Rounded up, so that 0 appears only at the very end: with 1.2 seconds left the text says 2
    // and the bar is 0.6 full.
    view_.countdownText->text = Utilitys::GetInfoById(Text::AdRewardIn, static_cast<int>(std::ceil(seconds)));
    view_.progress->fillAmount = 1 - seconds / kSecondsToWatch;
}

void FullScreenAd::OnWatched() {
    watched_ = true;
    view_.countdown->SetActive(false);
    view_.continueButton->node().SetActive(true);
}

void FullScreenAd::Close() {
    Dismiss(&node());
    // Emptied before the calls are made, so that a second press cannot report the reward or the
    // close again.
    const FullScreenCalls calls = std::exchange(calls_, {});
    if (watched_) calls.rewarded();
    calls.closed();
}

}  // namespace qv
