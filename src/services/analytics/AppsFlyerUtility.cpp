/*
 * Configures and starts the attribution service, and receives its answers. `Init` registers the
 * four handlers before the service starts, and the service calls them later with text. A
 * successful conversion answer can change a user property, while the other three answers are just
 * written to the debug log.
 */
#include "services/analytics/AppsFlyerUtility.h"

#include "platform/services/Attribution.h"
#include "services/analytics/AnalyticsUtility.h"

namespace qv {

// The first component created stays the instance, and later ones do not replace it.
void AppsFlyerUtility::OnCreate() {
    if (!Instance) Instance = this;
}

void AppsFlyerUtility::Init() {
    Attribution::ConversionListener listener;
    // With the flag off, the listener is handed over empty and none of the handlers below is
    // registered.
    if (getConversionData) {
        listener.conversionData = {this, [this](const auto& text) { onConversionDataSuccess(text); }};
        listener.conversionFailed = {this, [this](const auto& text) { onConversionDataFail(text); }};
        listener.appOpenAttribution = {this, [this](const auto& text) { onAppOpenAttribution(text); }};
        listener.appOpenAttributionFailed = {this, [this](const auto& text) { onAppOpenAttributionFailure(text); }};
    }
    Attribution& attribution = Attribution::Get();
    attribution.SetDebugLogging(isDebug);
    // The listener goes in before `Start`, so an answer that comes early still finds its handler.
    attribution.Initialise(devKey, appID, std::move(listener));
    attribution.Start();
    attribution.StartAdRevenue();
}

void AppsFlyerUtility::onConversionDataSuccess(const std::string& conversionData) {
    Attribution::Get().DebugLog("didReceiveConversionData", conversionData);
    const auto entries = Attribution::ParseCallbackText(conversionData);
    // An answer without "af_status" leaves the user property as it was; the test also keeps `at`
    // from throwing on a missing key.
    if (entries.contains("af_status")) AnalyticsUtility::UserSet_Latest_Source(entries.at("af_status"));
}

void AppsFlyerUtility::onConversionDataFail(const std::string& error) {
    Attribution::Get().DebugLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerUtility::onAppOpenAttribution(const std::string& attributionData) {
    Attribution::Get().DebugLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerUtility::onAppOpenAttributionFailure(const std::string& error) {
    Attribution::Get().DebugLog("onAppOpenAttributionFailure", error);
}

}  // namespace qv
