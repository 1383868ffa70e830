#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace qv {

// The light and air of a place. The defaults are a clear studio, which suits a model shown in a screen.
struct Lighting {
    // From the scene towards the light.
    Vec3 toLight{-0.4f, 0.7f, -0.6f};
    // These multiply a surface's colour on its lit and its shaded side.
    Color light{1, 1, 0.98f, 1};
    Color ambient{0.72f, 0.64f, 0.84f, 1};
    Color rim{1, 0.92f, 1, 1};
    // The fog's alpha is how much it hides from `fogEnd` on; distances are from the camera.
    Color fog{0, 0, 0, 0};
    float fogStart = 30;
    float fogEnd = 120;
};

// Lights the world while it is active. Of several, the one enabled last holds.
class Environment : public Component, public Lighting {
public:
    static Environment* Current();

    void OnEnable() override;
};

}  // namespace qv
