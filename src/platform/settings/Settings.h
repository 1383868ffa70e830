#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

// All that differs between deployments, from the one settings file. With no file the game runs on these defaults and
// touches no network. A new field needs a line in Settings.cpp and one in docs/settings.md.
struct Settings {
    struct RemoteContent {
        std::string server;
        std::string cacheFolder;  // Not in the file: the host puts it in the data folder.
    } content;

    // The launcher's developer switches.
    struct Developer {
        bool isDebug = false;
        int themeIndex = 0;
        bool autoPlay = false;  // "auto" in the file.
        bool ShowFPS = false;
    } developer;

    struct Advertisements {
        bool enabled = true;
        std::string sdkKey;
        std::string rewardedUnitId;
        std::string interstitialUnitId;
        std::string bannerUnitId;
        std::string appOpenUnitId;
        std::string mrecAdUnitId;
        std::string directAppOpenUnitId;  // This and the next are served without the mediation service.
        std::string nativeUnitId;
        std::string vendorListUrl;
        std::string amazonAppId;  // This and the next two are for header bidding.
        std::string amazonBN;     // The banner's slot.
        std::string storePageUrl;
    } ads;

    struct Analytics {
        std::string appId;
        std::string server;
    } analytics;

    struct Attribution {
        std::string devKey;
        std::string appId;
    } attribution;

    // The settings in force. The host puts the file's in place before the game starts.
    static Settings& Current();

    // Both throw SettingsError.
    static Settings Parse(std::string_view json);
    static Settings Load(const std::string& file);
};

// Names what is wrong with a settings file. It never quotes a value, which may be a secret.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qv
