/*
 * Closes a rectangular hole from the reach of the canvas corners down to a target's size. Init
 * measures the target, sets the starting width and height and takes the material; until then
 * OnFrame does nothing. After that each frame moves the two half sizes on their own springs, and
 * ShowHole writes them to the material.
 */
#include "ui/widgets/guide/RectGuidance.h"

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/graphics/Material.h"
#include "ui/widgets/guide/EventPenetrate.h"

namespace qv {
namespace {

// One frame of a critically damped spring: as quick as can be without overshooting.
void Approach(float& value, float& velocity, float target, float smoothTime) {
    const float rate = 2 / smoothTime;
    // The exponential keeps a long frame stable. smoothTime must not be 0, as rate divides by it.
    const float decay = std::exp(-rate * Time::Delta());
    const float gap = value - target;
    const float drift = (velocity + rate * gap) * Time::Delta();
    velocity = (velocity - rate * drift) * decay;
    value = target + (gap + drift) * decay;
}

}  // namespace

void RectGuidance::Init(Image& target) {
    if (auto* eventPenetrate = node().Get<GuidanceEventPenetrate>()) eventPenetrate->SetTargetImage(&target);
    const Rect rect = target.node().WorldRect();
    targetOffsetX = rect.Size().x / 2;
    targetOffsetY = rect.Size().y / 2;

    // One diagonal of the canvas gives the starting width, and the other the height.
    const Vec2 rising = Screen::CanvasSize() / 2.f;
    const Vec2 falling(rising.x, -rising.y);
    const auto reach = [center = rect.Center()](Vec2 corner) {
        // -corner is the opposite end of the same diagonal. On a canvas of 600 by 800, a target
        // centred on the origin gives 500 for both.
        return std::max(glm::distance(center, corner), glm::distance(center, -corner));
    };
    currentOffsetX = std::max(currentOffsetX, reach(rising));
    currentOffsetY = std::max(currentOffsetY, reach(falling));

    material = node().Get<Image>()->material;
    material->SetVector("_Center", {rect.Center(), 0, 0});
    ShowHole();
}

void RectGuidance::OnFrame() {
    if (!material) return;
    Approach(currentOffsetX, shrinkVelocityX, targetOffsetX, shrinkTime);
    Approach(currentOffsetY, shrinkVelocityY, targetOffsetY, shrinkTime);
    ShowHole();
}

void RectGuidance::ShowHole() const {
    material->SetFloat("_SliderX", currentOffsetX).SetFloat("_SliderY", currentOffsetY);
}

}  // namespace qv
