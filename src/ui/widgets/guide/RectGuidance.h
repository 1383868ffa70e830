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
    void ShowHole() const;

    std::shared_ptr<Material> material;
    // Half the size of the target, and of the hole.
    float targetOffsetX = 0, targetOffsetY = 0;
    float currentOffsetX = 0, currentOffsetY = 0;
    float shrinkVelocityX = 0, shrinkVelocityY = 0;
};

}  // namespace qv
