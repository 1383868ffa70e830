#pragma once

#include "platform/scene/Node.h"

namespace qv {

// Shakes its node by its trauma, which stress adds to and which wears off in a second.
class StressReceiver : public Component {
public:
    float TraumaExponent = 1;
    Vec3 MaximumAngularShake{5};
    Vec3 MaximumTranslationShake{0.75f};

    void InduceStress(float Stress) { _trauma = Clamp01(_trauma + Stress); }

    void OnFrame() override;

private:
    float _trauma = 0;
    // The offsets that the node has now.
    Vec3 _lastPosition{0};
    Vec3 _lastRotation{0};
};

}  // namespace qv
