#pragma once

#include <string>

#include "platform/services/Parameters.h"
#include "platform/services/Service.h"

namespace qv {

// A social network's app events.
class SocialEvents : public Service<SocialEvents> {
public:
    virtual void Initialise() {}
    virtual void LogAppEvent(const std::string& /*event*/, float /*valueToSum*/, const Parameters&) {}
};

}  // namespace qv
