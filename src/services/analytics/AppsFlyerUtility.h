#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace qv {

// Starts the attribution service, and hands what it says about the player's source on to analytics.
class AppsFlyerUtility : public Component {
public:
    static inline Ref<AppsFlyerUtility> Instance;

    std::string devKey;
    std::string appID;
    bool isDebug = false;  // The service's debug logging.
    bool getConversionData = true;

    void Init();

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    void OnCreate() override;
};

}  // namespace qv
