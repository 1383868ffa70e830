#pragma once

#include "platform/scene/Node.h"

namespace qv {

// Shakes its node by its trauma, which stress adds to and which wears off in a second.
class StressReceiver : public Component {
public:
    float TraumaExponent = 1;
    Vec3 MaximumAngularShake{5};
    Vec3 MaximumTranslationShake{0.75f};

    void InduceStress(float Stress) { trauma_ = Clamp01(trauma_ + Stress); }

    void OnFrame() override;

private:
    float trauma_ = 0;
    // The offsets that the node has now.
    Vec3 lastPosition_{0};
    Vec3 lastRotation_{0};
};

}  // namespace qv
