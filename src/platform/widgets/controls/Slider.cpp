/*
 * Turns the pointer's place along the track into a value, and shows it by the anchors of the fill
 * and the handle.
 */
#include "platform/widgets/controls/Slider.h"

#include <utility>

namespace qv {

void Slider::SetValue(float value) {
    // Rounded first and clamped after, so a limit of 2.5 can be the result even with whole
    // numbers.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetAnchors({0, 0}, {share, 1});
    if (handle) handle->SetAnchor({share, 0.5f});
    if (std::exchange(value_, value) != value) onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const Rect track = (handle ? *handle->Parent() : node()).WorldRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, event.position.x)));
}

}  // namespace qv
