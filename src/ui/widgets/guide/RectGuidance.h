#pragma once

#include <memory>

#include "platform/scene/Node.h"

namespace qv {

class Image;
class Material;

// A rectangular hole in its node's image that closes in from the whole canvas on a target.
class RectGuidance : public Component {
public:
    static inline Ref<RectGuidance> instance;

    float shrinkTime = 0.5f;

    void Init(Image& target);

    void OnCreate() override { instance = this; }
    void OnFrame() override;

private:
    std::shared_ptr<Material> material;
    // Half the size of the target, and of the hole.
    Vec2 targetOffset{0};
    Vec2 currentOffset{0};
    Vec2 shrinkVelocity{0};
};

}  // namespace qv
