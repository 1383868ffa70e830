#pragma once

#include "platform/services/Service.h"

namespace qv {

// Pulses that the player feels.
class Haptics : public Service<Haptics> {
public:
    virtual void SoftImpact() {}
};

}  // namespace qv
