/*
 * Fills the result screen's advertisement: a native one is requested, stored on arrival and put
 * into the node, while Russian-language devices get the medium rectangle through ADUtility. The
 * native load is answered later, so flag carries the screen's latest wish across the wait, and
 * DisplayAd consults it before anything is shown.
 */
#include "services/ads/AdmobNative.h"

#include "platform/scene/Node.h"
#include "platform/settings/Settings.h"
#include "platform/widgets/Image.h"
#include "services/ads/ADUtility.h"
#include "services/analytics/AnalyticsUtility.h"
#include "services/revenue/AdRevenue.h"
#include "shell/language/Utilitys.h"

namespace qv {

void AdmobNative::OnCreate() {
    Instance = this;
    node().SetActive(false);
}

void AdmobNative::ShowNativeAD() {
    flag = true;
    if (Utilitys::IsRu()) {
        ADUtility::Instance->ShowMRec();
    } else {
        Requestnative();
    }
}

void AdmobNative::HideNativeAD() {
    flag = false;
    if (Utilitys::IsRu()) {
        ADUtility::Instance->HideMRec();
    } else {
        node().SetActive(false);
    }
}

// A load that fails just leaves the view hidden.
void AdmobNative::Requestnative() {
    MobileAds::Get().LoadNative(Settings::Current().ads.nativeUnitId,
                                {this, [this](auto ad) { HandleOnUnifiedNativeAdLoaded(std::move(ad)); }}, {});
}

void AdmobNative::HandleOnUnifiedNativeAdLoaded(std::shared_ptr<NativeAd> ad) {
    adNative = std::move(ad);
    adNative->paid = {this, [this](const AdValue& value) { HandleNativeAdPaid(value); }};
    DisplayAd();
}

void AdmobNative::DisplayAd() {
    // HideNativeAD may have run during the load; the advertisement is then kept in adNative but
    // neither shown nor tracked.
    if (!flag) return;
    // Without an image the view still opens, with the sprite it already had.
    if (const auto images = adNative->Images(); !images.empty()) {
        BodyImage->sprite = images.front();
        adNative->RegisterImageView(BodyImage->node());
    }
    node().SetActive(true);
    AnalyticsUtility::Track_Ads_Native("Admob");
}

void AdmobNative::HandleNativeAdPaid(const AdValue& value) {
    AdRevenue::ReportDirect("Native ad paid {0} {1}  to   af {2}.", value);
}

}  // namespace qv
