/*
 * A drag sets the position directly, and its end or a turn of the wheel goes through SnapNear to a
 * whole item. destination_ is where the last jump or scroll leads, so wheel notches during a
 * scroll add up from there and not from the position on the way.
 */
#include "platform/widgets/scrolling/Carousel.h"

#include "platform/widgets/scrolling/Stretch.h"

namespace qv {
namespace {

// A fling carries on as far as it would go in this time.
constexpr float kFlingSeconds = 0.15f;
constexpr float kSnapSeconds = 0.35f;

}  // namespace

void Carousel::SetItemCount(int count) { count_ = count; }

// With no items the upper limit is -1, and the outer max still gives 0.
float Carousel::Clamped(float position) const { return std::max(0.f, std::min(position, count_ - 1.f)); }

void Carousel::SetPosition(float position) {
    position_ = position;
    onPositionChanged(position);
}

void Carousel::JumpTo(float position) {
    scroll_.Kill();
    destination_ = Clamped(position);
    SetPosition(destination_);
}

void Carousel::ScrollTo(float position, float seconds, Ease ease) {
    scroll_.Kill();
    destination_ = Clamped(position);
    const auto apply = [this](float value) { SetPosition(value); };
    scroll_ = Tween::Value(this, position_, destination_, seconds, apply).Eased(ease).Unscaled();
}

void Carousel::SnapNear(float position) {
    ScrollTo(std::round(position), kSnapSeconds, Ease::OutCubic);
    if (count_ > 0) onSelectionChanged(static_cast<int>(destination_));
}

void Carousel::OnBeginDrag(const PointerEvent& event) {
    scroll_.Kill();
    // The delta is taken off because OnDrag follows with the same event and would otherwise lose
    // that first move. At position 2, x 600 and delta -30 the grip is 4.1, and OnDrag then gets
    // 2.1.
    grip_ = position_ + (event.position.x - event.delta.x) / unitsPerItem;
}

void Carousel::OnDrag(const PointerEvent& event) {
    const float wanted = grip_ - event.position.x / unitsPerItem;
    SetPosition(Clamped(wanted) + Stretched(wanted - Clamped(wanted), 1));
}

void Carousel::OnEndDrag(const PointerEvent& event) {
    // Moving left goes forward, hence the minus: -1000 units a second adds 150 units, half an
    // item.
    SnapNear(position_ - event.velocity.x * kFlingSeconds / unitsPerItem);
}

void Carousel::OnWheel(float notches) { SnapNear(destination_ - notches); }

}  // namespace qv
