#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Callback.h"
#include "platform/services/Service.h"

namespace qv {

// The service that works out which campaign brought a player, and what the player has earned for it since.
class Attribution : public Service<Attribution> {
public:
    // Each gets a JSON object's text or an error message.
    struct ConversionListener {
        Callback<std::string> conversionData;
        Callback<std::string> conversionFailed;
        Callback<std::string> appOpenAttribution;
        Callback<std::string> appOpenAttributionFailed;
    };

    enum class Monetisation { Mediated, Direct };

    struct AdRevenue {
        std::string network;
        Monetisation monetisation = Monetisation::Mediated;
        double revenue = 0;
        std::string currency;
    };

    virtual void SetCustomerId(const std::string&) {}
    virtual void SetDebugLogging(bool) {}
    virtual void Initialise(const std::string& /*devKey*/, const std::string& /*appId*/, ConversionListener) {}
    virtual void Start() {}
    virtual void StartAdRevenue() {}

    virtual void SendEvent(const std::string& /*event*/) {}
    virtual void LogAdRevenue(const AdRevenue&) {}
    // Writes to the service's own log, which is silent unless debug logging is on.
    virtual void DebugLog(const std::string& /*tag*/, const std::string& /*text*/) {}

    // The entries of a listener's text; none if it is not a JSON object.
    static std::map<std::string, std::string> ParseCallbackText(const std::string& text);
};

}  // namespace qv
