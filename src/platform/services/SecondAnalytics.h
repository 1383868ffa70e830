#pragma once

#include <optional>
#include <string>

#include "platform/core/Callback.h"
#include "platform/services/Parameters.h"
#include "platform/services/Service.h"

namespace qv {

// The analytics service that is told about advertisement revenue and the player's consent.
class SecondAnalytics : public Service<SecondAnalytics> {
public:
    // The service's handle on this game.
    struct App {
        std::string name;
    };

    static constexpr const char* kAvailable = "Available";

    // Mends what the service depends on, where it can, and answers `kAvailable` or the name of what is wrong.
    virtual void CheckDependencies(Callback<std::string> done);
    virtual App DefaultApp() { return {}; }

    virtual void LogEvent(const std::string& /*event*/, const Parameters&) {}
    virtual void SetAdStorageConsent(bool /*granted*/) {}
};

}  // namespace qv
