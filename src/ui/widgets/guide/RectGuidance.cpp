#include "ui/widgets/guide/RectGuidance.h"

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/graphics/Material.h"
#include "ui/widgets/guide/EventPenetrate.h"

namespace qv {

void RectGuidance::Init(Image& target) {
    if (auto* eventPenetrate = node().Get<GuidanceEventPenetrate>()) eventPenetrate->SetTargetImage(&target);
    const Rect rect = target.node().WorldRect();
    targetOffset = rect.Size() / 2.f;

    // One diagonal of the canvas gives the starting width, and the other the height.
    const Vec2 rising = Screen::CanvasSize() / 2.f;
    const Vec2 falling(rising.x, -rising.y);
    const auto reach = [center = rect.Center()](Vec2 corner) {
        return std::max(glm::distance(center, corner), glm::distance(center, -corner));
    };
    currentOffset = glm::max(currentOffset, Vec2(reach(rising), reach(falling)));

    material = node().Get<Image>()->material;
    material->SetVector("_Center", {rect.Center(), 0, 0});
    material->SetFloat("_SliderX", currentOffset.x).SetFloat("_SliderY", currentOffset.y);
}

// A critically damped spring: as quick as can be without overshooting.
void RectGuidance::OnFrame() {
    if (!material) return;
    const float rate = 2 / shrinkTime;
    const float decay = std::exp(-rate * Time::Delta());
    const Vec2 gap = currentOffset - targetOffset;
    const Vec2 drift = (shrinkVelocity + rate * gap) * Time::Delta();
    shrinkVelocity = (shrinkVelocity - rate * drift) * decay;
    currentOffset = targetOffset + (gap + drift) * decay;
    material->SetFloat("_SliderX", currentOffset.x).SetFloat("_SliderY", currentOffset.y);
}

}  // namespace qv
