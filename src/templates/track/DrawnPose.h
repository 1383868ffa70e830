#pragma once

#include <functional>

#include "platform/scene/Node.h"

namespace qv {

// Poses its node whenever a camera is about to draw it. An element's idle motion is only for show, so it costs nothing
// in a frame's logic, nor before the element has popped in. The pose must not scale this very node to 0, or it would
// never be asked again.
class DrawnPose : public Component {
public:
    using Pose = std::function<void(Node& node, Camera& camera)>;

    explicit DrawnPose(Pose pose) : pose_(std::move(pose)) {}

    void OnBeforeDraw(Camera& camera) override { pose_(node(), camera); }

private:
    Pose pose_;
};

}  // namespace qv
