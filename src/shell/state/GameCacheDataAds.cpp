/*
 * Holds back interstitials for a while after one is shown, and adds up ad revenue.
 * InterstitialDisplayed stamps the time that InterstitialInCD reads, while SetAf_iaa_revenue
 * reports the milestones that a payment carries the stored total past.
 */
#include <cmath>

#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"

namespace qv {
namespace {

constexpr double kCoolDownSeconds = 30;

constexpr const char* kRevenueKey = "af_iaa_revenue";
constexpr std::pair<const char*, float> kRevenueMilestones[] = {
    {"001", 0.01f}, {"002", 0.02f}, {"003", 0.03f}, {"005", 0.05f}, {"007", 0.07f}, {"01", 0.1f},
};

void UpdateAfData(const char* suffix, float threshold, float newTotal, float oldTotal) {
    // Going from 0.015 to 0.035 reports "002" and "003". The next payment starts from the stored
    // 0.035, so neither is reported again.
    if (oldTotal < threshold && threshold <= newTotal) AnalyticsUtility::Af_iaa_revenue(suffix);
}

}  // namespace

bool GameCacheData::InterstitialInCD() const {
    if (AdDisableData == 1) return true;
    // The fraction is dropped before the comparison, so 30.9 seconds still counts as cooling down
    // and the wait ends at 31. Before the first interstitial there is no time, and so no wait.
    return lastInterstitialTime && std::trunc((Clock::Now() - *lastInterstitialTime).seconds) <= kCoolDownSeconds;
}

void GameCacheData::InterstitialDisplayed() { lastInterstitialTime = Clock::Now(); }

float GameCacheData::GetAdRevenue() const { return Prefs::GetFloat(kRevenueKey); }

void GameCacheData::SetAdRevenue(float total) { Prefs::SetFloat(kRevenueKey, total); }

void GameCacheData::SetAf_iaa_revenue(double revenue) {
    const float oldTotal = GetAdRevenue();
    const auto newTotal = static_cast<float>(oldTotal + revenue);
    for (const auto& [suffix, threshold] : kRevenueMilestones) UpdateAfData(suffix, threshold, newTotal, oldTotal);
    SetAdRevenue(newTotal);
}

}  // namespace qv
