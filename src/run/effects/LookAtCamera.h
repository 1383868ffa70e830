#pragma once

#include "platform/graphics/camera/Camera.h"
#include "platform/scene/Node.h"

namespace qv {

// A billboard: points its node's +z at the main camera whenever it is drawn.
class LookAtCamera : public Component {
public:
    void OnBeforeDraw(Camera&) override {
        if (const Camera* main = Camera::Main()) node().LookAt(main->node().Position());
    }
};

}  // namespace qv
