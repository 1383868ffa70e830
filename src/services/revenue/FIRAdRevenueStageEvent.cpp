/*
 * Adds each impression's revenue to a set of stored sums and logs a sum once it reaches its
 * threshold.
 */
#include "services/revenue/FIRAdRevenueStageEvent.h"

#include "platform/services/AdMediation.h"
#include "platform/storage/Prefs.h"
#include "services/revenue/AdRevenue.h"

namespace qv::FIRAdRevenueStageEvent {
namespace {

struct Stage {
    const char* event;  // Also the key of its sum.
    float threshold;    // US dollars.
};

constexpr Stage kStages[] = {
    {"ad_revenue_0002", 0.002f}, {"ad_revenue_0005", 0.005f}, {"ad_revenue_001", 0.01f}, {"ad_revenue_002", 0.02f},
    {"ad_revenue_003", 0.03f},   {"ad_revenue_005", 0.05f},   {"ad_revenue_007", 0.07f}, {"ad_revenue_01", 0.1f},
};

void Trigger(const Stage& stage, const Impression& impression) {
    float sum = Prefs::GetFloat(stage.event) + static_cast<float>(impression.Revenue);
    if (sum >= stage.threshold) {
        // With 0.0015 stored, an impression of 0.001 makes 0.0025, which passes 0.002. The whole
        // sum is reported, described by the impression that completed it, and nothing carries
        // over.
        AdRevenue::LogImpression(stage.event, sum, impression);
        sum = 0;
    }
    Prefs::SetFloat(stage.event, sum);
}

}  // namespace

void Add(const Impression& impression) {
    // The sums are independent: a single impression of 0.2 dollars sets off all eight.
    for (const Stage& stage : kStages) Trigger(stage, impression);
}

}  // namespace qv::FIRAdRevenueStageEvent
