/*
 * Turns advertising steps into named events with their properties, and passes them to `Send`. The
 * click, success and return of a rewarded video go through one helper, so they carry the same
 * three properties and can be compared. Some functions look up the current song themselves, while
 * others send the name that the caller gives.
 */
#include <fmt/format.h>

#include "platform/services/AdMediation.h"
#include "services/analytics/AnalyticsUtility.h"
#include "services/analytics/Reporting.h"
#include "shell/startup/GameManager.h"

namespace qv::AnalyticsUtility {
namespace {

using Vantelo::Kv::GameManager;

// The property names are written once for three events, so a change here alters all three in the
// received data.
void SendVideoStep(const std::string& event, const std::string& adsType, int adsNumAll, int adsNumNow) {
    Send(event, {{"AdsType", adsType}, {"AdsNumAll", adsNumAll}, {"AdsNumNow", adsNumNow}});
}

}  // namespace

void Track_Ads_Show(const std::string& adsType) { Send("Ads_Show", {{"AdsType", adsType}}); }

void Track_Ads_Click(const std::string& adsType, int adsNumAll, int adsNumNow) {
    SendVideoStep("Ads_Click", adsType, adsNumAll, adsNumNow);
}

void Track_Ads_Suc(const std::string& adsType, int adsNumAll, int adsNumNow) {
    SendVideoStep("Ads_Suc", adsType, adsNumAll, adsNumNow);
    // The game is about to leave the foreground, and may not come back.
    EventAnalytics::Get().Flush();
}

void Track_Ads_Return(const std::string& adsType, int adsNumAll, int adsNumNow) {
    SendVideoStep("Ads_Return", adsType, adsNumAll, adsNumNow);
}

// Takes the song from the store at the moment of the call, while `Track_Ads_Interstitial` sends
// the one its caller passes.
void Track_Ads_Interstitial_Pre(const std::string& adsType) {
    Send("Ads_Interstitial_Pre", {{"AdsType", adsType}, {"Name", CurrentSong()}});
}

void Track_Ads_Interstitial(const std::string& adsType, const std::string& name, bool) {
    Send("Ads_Interstitial", {{"AdsType", adsType}, {"Name", name}});
}

void Track_Ads_Banner(const std::string& adsType, const std::string& name, bool) {
    Send("Ads_Banner", {{"AdsType", adsType}, {"Name", name}});
}

// `AdsType` is fixed here, and the caller supplies just the source.
void Track_Ads_Native(const std::string& adfrom) {
    Send("Ads_Native", {{"AdsType", "AdSuc"}, {"Name", CurrentSong()}, {"AdFrom", adfrom}});
}

void Track_Ads_Splash(const std::string& adsType, const std::string& adfrom) {
    Send("Ads_Splash", {{"AdsType", adsType}, {"Name", CurrentSong()}, {"AdFrom", adfrom}});
}

void Push_Ads_Show(const std::string& AdsType, int DailyNum, int DailyNum_Ads, const std::string& CType) {
    Send("Push_Ads_Show",
         {{"AdsType", AdsType}, {"DailyNum", DailyNum}, {"DailyNum_Ads", DailyNum_Ads}, {"CType", CType}});
}

// Sends the same revenue twice, as text under "revenue" and as a number under "ad_revenue". The
// currency is a fixed label, and no conversion takes place here. The song is the one current when
// this runs, which need not be the one current when the advertisement was asked for.
void Ad_Revenue_Postback(const Impression& impression) {
    Send("Ad_Revenue_Postback", {{"Name", CurrentSong()},
                                 {"ad_format", impression.AdFormat},
                                 {"ad_source", impression.NetworkName},
                                 {"ad_unit_name", impression.AdUnitIdentifier},
                                 {"precision", impression.RevenuePrecision},
                                 {"curreny", "usd"},
                                 {"revenue", fmt::to_string(impression.Revenue)},
                                 {"ad_revenue", impression.Revenue},
                                 {"IsNew", GameManager::IsInstallDay()}});
}

}  // namespace qv::AnalyticsUtility
