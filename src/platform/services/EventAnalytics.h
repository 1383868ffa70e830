#pragma once

#include <string>

#include "platform/services/Parameters.h"
#include "platform/services/Service.h"

namespace qv {

// Supplies the values that are merged into every event at the moment it is recorded.
class SuperPropertySource {
public:
    virtual ~SuperPropertySource() = default;
    virtual const Parameters& GetDynamicSuperProperties() const = 0;
};

// The service that receives the game's events and keeps properties for each player.
class EventAnalytics : public Service<EventAnalytics> {
public:
    struct Configuration {
        std::string appId;
        std::string server;
        bool debugMode = false;
        bool localTimeZone = true;
    };

    enum class UserOperation { Set, SetOnce, Add };

    virtual void Start(const Configuration&) {}
    virtual void ShareWithAttribution() {}
    // Lets the service record by itself the app's install, start, end and crash, and scene loads and unloads.
    virtual void EnableAutomaticEvents() {}
    // Identifies this installation.
    virtual std::string DistinctId() { return {}; }

    // The source has to outlive the service's last event.
    virtual void SetSuperProperties(const SuperPropertySource&) {}
    virtual void Track(const std::string& /*event*/, const Parameters&) {}
    virtual void UpdateUser(UserOperation, const Parameters&) {}
    // Sends the queued events now.
    virtual void Flush() {}
};

}  // namespace qv
