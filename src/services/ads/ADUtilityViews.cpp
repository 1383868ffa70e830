/*
 * Manages the banner and the medium rectangle, plus the header bidding for the banner. The two
 * differ in lifetime: the banner's view is created by each ShowBanner and destroyed by HideBanner,
 * while the medium rectangle's is created in SetUpMRec and from then on only shown and hidden.
 */
#include <algorithm>

#include "platform/core/Application.h"
#include "platform/settings/Settings.h"
#include "services/ads/ADUtility.h"
#include "services/analytics/AnalyticsUtility.h"

namespace qv {

void ADUtility::CreateBanner() {
    std::string placement = Application::Name() + "_Banner_Placement";
    // An application named "My Game" gives "My_Game_Banner_Placement".
    std::ranges::replace(placement, ' ', '_');

    const AdUnit banner = Unit(AdKind::Banner);
    AdMediation::Get().CreateView(banner);
    AdMediation::Get().SetViewPlacement(banner, placement);
    AdMediation::Get().SetViewBackground(banner, Color::Black());
}

void ADUtility::ShowBanner() {
    CreateBanner();
    AdMediation::Get().SetViewShown(Unit(AdKind::Banner), true);
    AdMediation::Get().SetAutoRefresh(Unit(AdKind::Banner), true);
}

void ADUtility::HideBanner() {
    const AdUnit banner = Unit(AdKind::Banner);
    // Refresh stops before the view goes; ShowBanner starts it again once it has created a new
    // view.
    AdMediation::Get().SetAutoRefresh(banner, false);
    AdMediation::Get().SetViewShown(banner, false);
    AdMediation::Get().DestroyView(banner);
}

void ADUtility::SetUpMRec() {
    AdMediation::Get().CreateView(Unit(AdKind::MediumRectangle));
    Listen(AdKind::MediumRectangle, {});
    AdMediation::Get().Load(Unit(AdKind::MediumRectangle));
}

void ADUtility::ShowMRec() {
    AnalyticsUtility::Track_Ads_Native("Max");
    AdMediation::Get().SetViewShown(Unit(AdKind::MediumRectangle), true);
}

void ADUtility::HideMRec() {
    AdMediation::Get().SetViewShown(Unit(AdKind::MediumRectangle), false);
    // Asks for the next advertisement while the view is hidden, since ShowMRec does not load one
    // itself.
    AdMediation::Get().Load(Unit(AdKind::MediumRectangle));
}

void ADUtility::InitPubMatic() { HeaderBidding::Get().SetExchangeStorePage(Settings::Current().ads.storePageUrl); }

void ADUtility::InitAmazon() {
    HeaderBidding::Get().StartMarketplace(Settings::Current().ads.amazonAppId);
    HeaderBidding::Get().DeclareMediationAsAdNetwork();
}

void ADUtility::RequestBanner() {
    // Both outcomes take the same path and differ only in the key: the answer or the error goes to
    // the mediation service first, and then the banner is created.
    const auto passOnAs = [this](const char* key) {
        return Callback<std::string>(this, [this, key](const std::string& answer) {
            AdMediation::Get().SetExtraParameter(Unit(AdKind::Banner), key, answer);
            CreateBanner();
        });
    };
    bannerAdRequest = std::make_shared<HeaderBidding::Request>();
    bannerAdRequest->succeeded = passOnAs("amazon_ad_response");
    bannerAdRequest->failed = passOnAs("amazon_ad_error");
    HeaderBidding::Get().RequestBanner({Settings::Current().ads.amazonBN, 320, 50}, bannerAdRequest);
}

}  // namespace qv
