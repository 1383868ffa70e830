#pragma once

#include "platform/graphics/camera/Camera.h"

namespace qv {

// A point of view for the `CameraBrain` to take: its node's pose, and a lens.
class VirtualCamera : public Component, public Lens {
public:
    // Of the active ones, the one enabled last.
    static VirtualCamera* Live();

    void OnEnable() override;
};

}  // namespace qv
