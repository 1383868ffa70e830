#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/services/SecondAnalytics.h"

namespace qv {

// Starts the second analytics service.
class FirebaseUtility : public Component {
public:
    // Set once the service has all that it depends on.
    static inline std::optional<SecondAnalytics::App> app;

    void OnStart() override;
};

}  // namespace qv
