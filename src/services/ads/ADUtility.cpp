/*
 * Starts the advertising services and holds what the kinds of advertisement share: the lookup of
 * unit ids and the revenue hook. InitAD is the entry, and outside Russian-language devices it also
 * begins the consent flow and listens to the app's state. Once the mediation service is up,
 * OnMediationInitialised registers the listeners and asks for the first loads.
 */
#include "services/ads/ADUtility.h"

#include "platform/services/ConsentService.h"
#include "platform/settings/Settings.h"
#include "services/revenue/AdRevenue.h"
#include "shell/language/Utilitys.h"

namespace qv {

void ADUtility::OnCreate() { Instance = this; }

void ADUtility::InitAD() {
    if (!Utilitys::IsRu()) {
        ConsentService::Get().UpdateInformation({.underAgeOfConsent = false},
                                                {this, [this](const auto& error) { OnConsentInfoUpdated(error); }});
        MobileAds::Get().ListenToAppState({this, [this](auto state) { OnAppStateChanged(state); }});
    }
    AdMediation& mediation = AdMediation::Get();
    mediation.Start(Settings::Current().ads.sdkKey, {this, [this] { OnMediationInitialised(); }});
    mediation.SetVerboseLogging(false);
    mediation.SetExtraParameter(Unit(AdKind::Banner), "allow_pause_auto_refresh_immediately", "true");
    mediation.SetAutoRefresh(Unit(AdKind::Banner), false);
}

void ADUtility::OnMediationInitialised() {
    SetUpRewarded();
    SetUpInterstitial();
    SetUpMRec();
    if (Utilitys::IsRu()) SetUpMediatedAppOpen();
    // The banner needs only the revenue hook here; its view is made later, by CreateBanner.
    Listen(AdKind::Banner, {});
}

AdUnit ADUtility::Unit(AdKind kind) {
    const auto& ads = Settings::Current().ads;
    switch (kind) {
        case AdKind::Rewarded: return {kind, ads.rewardedUnitId};
        case AdKind::Interstitial: return {kind, ads.interstitialUnitId};
        case AdKind::AppOpen: return {kind, ads.appOpenUnitId};
        case AdKind::Banner: return {kind, ads.bannerUnitId};
        case AdKind::MediumRectangle: return {kind, ads.mrecAdUnitId};
        // Native leaves the switch for the return below, as would a kind without a case of its
        // own.
        case AdKind::Native: break;
    }
    return {kind, ads.nativeUnitId};
}

// Every kind reports its revenue alike.
void ADUtility::Listen(AdKind kind, AdListener listener) {
    // Overwrites a paid handler the caller may have set, so an empty listener is enough to have
    // revenue reported.
    listener.paid = {this, [this](const Impression& impression) { OnAdRevenuePaidEvent(impression); }};
    AdMediation::Get().Listen(kind, std::move(listener));
}

void ADUtility::OnAdRevenuePaidEvent(const Impression& impression) { AdRevenue::ReportMediated(impression); }

}  // namespace qv
