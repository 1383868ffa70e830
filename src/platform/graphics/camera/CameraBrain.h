#pragma once

#include "platform/graphics/camera/VirtualCamera.h"

namespace qv {

// Keeps the `Camera` of its node at the live virtual camera, and glides over when another one becomes live.
class CameraBrain : public Component {
public:
    // The seconds that the next change takes; 0 cuts.
    float defaultBlendTime = 0;
    // Holds a glide where it is, as during a pause.
    bool paused = false;

    bool IsBlending() const { return elapsed_ < duration_; }

    void OnLateFrame() override;

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        Lens lens;
    };

    void BeginBlend(VirtualCamera& next);
    Shot Blended() const;

    Ref<VirtualCamera> live_;
    // In the space of the live camera's node, so that a glide travels with a moving rig.
    Shot from_;
    float elapsed_ = 0, duration_ = 0;
};

}  // namespace qv
