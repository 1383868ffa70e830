/*
 * Spreads the revenue of an advertisement to the outside services. A mediated impression goes to
 * analytics under several event names, to the staged sums, to the cache data, to attribution and
 * to the social service. A direct one takes a shorter path: its millionths become whole units for
 * attribution and the log.
 */
#include "services/revenue/AdRevenue.h"

#include "platform/core/Log.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Attribution.h"
#include "platform/services/MobileAds.h"
#include "platform/services/SecondAnalytics.h"
#include "platform/services/SocialEvents.h"
#include "services/analytics/AnalyticsUtility.h"
#include "services/revenue/FIRAdRevenueStageEvent.h"
#include "shell/state/GameCacheData.h"

namespace qv::AdRevenue {
namespace {

// Copies of each impression at a part of its value, for campaigns that bid more cautiously.
constexpr std::pair<const char*, float> FIR_REVENUE_PERCENT[] = {
    {"ad_impression90", 0.9f},
    {"ad_impression80", 0.8f},
    {"ad_impression70", 0.7f},
    {"ad_impression60", 0.6f},
};

}  // namespace

void ReportMediated(const Impression& impression) {
    const double revenue = impression.Revenue;
    AnalyticsUtility::Ad_Revenue_Postback(impression);
    LogImpression("ad_impression", revenue, impression);
    LogImpression("ad_impression_revenue", revenue, impression);
    FIRAdRevenueStageEvent::Add(impression);
    // An impression worth 0.01 is logged again at 0.009, 0.008, 0.007 and 0.006. These are the
    // same earnings under other names, so they must not be added to "ad_impression".
    for (const auto& [event, factor] : FIR_REVENUE_PERCENT) LogImpression(event, revenue * factor, impression);
    GameCacheData::Instance->SetAf_iaa_revenue(revenue);
    Attribution::Get().LogAdRevenue({impression.NetworkName, Attribution::Monetisation::Mediated, revenue, "USD"});
    SocialEvents::Get().LogAppEvent("AdImpression", static_cast<float>(revenue), {{"fb_currency", "USD"}});
}

void ReportDirect(DirectLogLine logLine, const AdValue& value) {
    // The value arrives in millionths of its currency: 2500 becomes 0.0025.
    const double revenue = static_cast<double>(value.micros) / 1'000'000;
    // Passes on the currency that came with the value, whereas the mediated path states US
    // dollars.
    Attribution::Get().LogAdRevenue({"googleadmob", Attribution::Monetisation::Direct, revenue, value.currency});
    Log::Write(Log::Level::Debug, logLine, fmt::make_format_args(value.micros, value.currency, revenue));
}

// The currency is fixed, so `value` must already be in US dollars. It need not be the impression's
// own revenue: the scaled copies and the staged sums pass other amounts.
void LogImpression(const std::string& event, double value, const Impression& impression) {
    SecondAnalytics::Get().LogEvent(event, {{"ad_platform", "AppLovin"},
                                            {"ad_source", impression.NetworkName},
                                            {"ad_unit_name", impression.AdUnitIdentifier},
                                            {"ad_format", impression.AdFormat},
                                            {"value", value},
                                            {"currency", "USD"}});
}

}  // namespace qv::AdRevenue
