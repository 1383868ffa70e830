#include "platform/widgets/controls/Control.h"

#include "platform/core/Time.h"
#include "platform/motion/Easing.h"

namespace qv {
namespace {

constexpr float kSinkSeconds = 0.07f;
constexpr float kSpringSeconds = 0.45f;
// Even the briefest tap shows this much of a press.
constexpr float kLeastDepth = 0.7f;

}  // namespace

// 1 when fully pressed, and below 0 where the spring overshoots.
float Control::Depth() const {
    const auto seconds = static_cast<float>(Time::UnscaledNow() - changedAt_);
    if (pressed_) return Lerp(depthAtChange_, 1.f, Evaluate(Ease::OutQuad, Clamp01(seconds / kSinkSeconds)));
    return seconds < kSpringSeconds ? depthAtChange_ * (1 - Evaluate(Ease::OutElastic, seconds / kSpringSeconds)) : 0;
}

void Control::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    depthAtChange_ = pressed ? Depth() : std::max(Depth(), kLeastDepth);
    changedAt_ = Time::UnscaledNow();
    pressed_ = pressed;
}

Widget::Effect Control::TreeEffect() const {
    return {.scale = Lerp(1.f, pressedScale, Depth()), .tint = interactable ? Color::White() : disabledTint};
}

void Control::OnDisable() {
    pressed_ = false;
    depthAtChange_ = 0;
}

}  // namespace qv
