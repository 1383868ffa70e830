#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Pointer.h"

namespace qv {

// Makes its node's graphic swallow every press but those inside the target's rectangle.
class EventPenetrate : public Component, public PointerFilter {
public:
    Ref<Node> target;

    void SetTargetImage(Node* tg) { target = tg; }
    bool TakesPointerAt(Vec2 point) const override { return !target || !target->WorldRect().Contains(point); }
};

// The same for an image.
class GuidanceEventPenetrate : public EventPenetrate {
public:
    void SetTargetImage(Image* targetImage) { target = targetImage ? &targetImage->node() : nullptr; }
};

}  // namespace qv
