/*
 * Takes the consent flow from updated information, through the form if one is required, to the
 * start of the mobile-advertising service and its first app-open load. An error at either of the
 * first two steps is logged and ends the flow. Alongside, the stored consent text is checked
 * against the vendor list and the verdict handed to the second analytics service.
 */
#include "platform/core/Log.h"
#include "platform/services/ConsentService.h"
#include "platform/services/SecondAnalytics.h"
#include "platform/services/tcf/ConsentString.h"
#include "platform/services/tcf/VendorList.h"
#include "platform/storage/Prefs.h"
#include "services/ads/ADUtility.h"

namespace qv {
namespace {

bool GrantsAdStorage(const std::string& consentText, const std::optional<std::string>& listText) {
    const auto list = listText ? VendorList::Parse(*listText) : std::nullopt;
    const auto consent = ConsentString::Parse(consentText);
    // A missing list ends here too, so it is handed on as a refusal.
    if (!list || !consent) {
        Log::Warning("No consent is granted: the {} cannot be read", list ? "consent string" : "vendor list");
        return false;
    }
    const bool purpose = consent->purposes.contains(ConsentString::kStoragePurpose);
    constexpr int kVendor = ConsentString::kAdStorageVendor;
    // The vendor must be in both the list and the player's consent. One that is consented to but
    // absent from the list gives false, and the result is then false even with the purpose
    // granted.
    const bool vendor = list->vendors.contains(kVendor) && consent->vendors.contains(kVendor);
    Log::Debug("TCF  Parser  Value {0}  {1}", purpose, vendor);
    Log::Debug("ConsentStatus  Value {0}", purpose && vendor);
    return purpose && vendor;
}

}  // namespace

void ADUtility::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) return Log::Error("{}", *error);
    ConsentService::Get().ShowFormIfRequired({this, [this](const auto& formError) { OnConsentFormDone(formError); }});
}

void ADUtility::OnConsentFormDone(const std::optional<std::string>& formError) {
    if (formError) return Log::Error("{}", *formError);
    // Comes before the check below, so the verdict is handed on even when advertisements may not
    // be requested.
    MonitorConsentString();
    if (!ConsentService::Get().CanRequestAds()) return;
    const auto started = [this] {
        Log::Debug("Initialization complete.");
        LoadOpenAd();
    };
    MobileAds::Get().Start({this, started});
}

// Nothing waits for the vendor list: the consent is handed on whenever it arrives.
void ADUtility::MonitorConsentString() {
    const std::string consent = Prefs::GetString(ConsentService::kConsentStringKey);
    Log::Debug("TCF String : {}", consent);
    if (consent.empty()) return;
    // Holds its own copy of the text, because the list may arrive after this method has returned.
    const auto handOn = [consent](const std::optional<std::string>& list) {
        SecondAnalytics::Get().SetAdStorageConsent(GrantsAdStorage(consent, list));
    };
    ConsentService::Get().FetchVendorList({this, handOn});
}

}  // namespace qv
