/*
 * Scrolls a content node by setting its anchored position, which is the only record of how far the
 * list has moved. A drag writes that position directly; on release its speed passes to `Coast`,
 * which each late frame also pays out wheel movement and pulls the content back from past its
 * ends. `Range` gives both ends afresh at each use, so content that is resized meanwhile is still
 * held correctly. `OnLateFrame` compares the position with the last one reported, so moves made by
 * other code raise `onValueChanged` too.
 */
#include "platform/widgets/scrolling/ScrollView.h"

#include <utility>

#include "platform/core/Time.h"
#include "platform/widgets/scrolling/Stretch.h"

namespace qv {
namespace {

// Rates are per second, and speeds in canvas units a second.
constexpr float kFriction = 2.4f;
constexpr float kFrictionPastEnd = 28;
constexpr float kSpringRate = 12;
constexpr float kWheelRate = 16;
constexpr float kWheelNotch = 220;
constexpr float kRestingSpeed = 12;
constexpr float kFlyingSpeed = 300;
constexpr float kTopSpeed = 9000;
constexpr float kNearEnough = 0.25f;

// Exponential decay makes the outcome independent of the frame rate: two half steps multiply to
// the same share as one whole step.
float Remains(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

Node& ScrollView::AddContent() {
    content = node().AddChild("content");
    if (horizontal) return content->SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f});
    return content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
}

// The content's anchored positions that leave no gap at either end.
Rect ScrollView::Range() const {
    const Rect view = node().LocalRect();
    const Vec2 size = content->Size() * Vec2(content->LocalScale());
    const Vec2 surplus = glm::max(size - view.Size(), 0.f);
    // With a view from -200 to 200, content 1000 high, pivot y 1 and the anchor point at 200,
    // `highest` is -200 + 1000 - 200 = 600 and the surplus is 600, so y runs from 0 to 600.
    // Content smaller than the view has no surplus, and both ends coincide.
    const Vec2 highest = view.min + glm::max(size, view.Size()) * content->Pivot() - content->AnchorPoint();
    return {highest - surplus, highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {0, 0};
    const Rect range = Range();
    // An axis with nothing to scroll keeps these values, the left and the top.
    Vec2 position(0, 1);
    for (int axis : {0, 1}) {
        const float span = range.Size()[axis];
        if (span > 0) position[axis] = (range.max - content->AnchoredPosition())[axis] / span;
    }
    return position;
}

void ScrollView::SetNormalized(int axis, float position) {
    if (!content) return;
    const Rect range = Range();
    Vec2 place = content->AnchoredPosition();
    // Runs from max to min because the normalised position falls as the anchored one grows.
    place[axis] = Lerp(range.max[axis], range.min[axis], position);
    content->SetAnchoredPosition(place);
    StopMovement();
}

void ScrollView::StopMovement() { velocity_ = wheelOwed_ = Vec2(0); }

bool ScrollView::CatchPress() {
    // Must be read before `StopMovement` clears the speed.
    const bool flying = glm::length(velocity_) > kFlyingSpeed;
    StopMovement();
    return flying;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    // Taking off the event's delta grips the content where the pointer was before this event, so
    // the first movement is not lost.
    grip_ = content->AnchoredPosition() - Vec2(node().ToLocal({event.position - event.delta, 0}));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    const Rect range = Range();
    const Vec2 wanted = grip_ + Vec2(node().ToLocal({event.position, 0}));
    Vec2 place = glm::clamp(wanted, range.min, range.max);
    // Only the part beyond the range is stretched: 100 units past the end of a 400 unit view shows
    // as 55 / (1 + 55 / 400), about 48.
    for (int axis : {0, 1}) place[axis] += Stretched((wanted - place)[axis], node().Size()[axis]);
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), place, Axes()));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(dragging_, false) && inertia)
        velocity_ = glm::clamp(event.velocity, -kTopSpeed, kTopSpeed) * Axes();
}

void ScrollView::OnWheel(float notches) {
    if (!content || dragging_) return;
    const Rect range = Range();
    const Vec2 place = content->AnchoredPosition();
    const Vec2 turn = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * kWheelNotch;
    // New notches add to what is still owed, and the clamp keeps the sum from leading past an end.
    // At 100 in a range from 0 to 600, one notch of -220 leaves -100 owed.
    wheelOwed_ = (glm::clamp(place + wheelOwed_ + turn, range.min, range.max) - place) * Axes();
    velocity_ = Vec2(0);
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    // A frame of 1/60 s pays about 23% of the debt; the last quarter unit is paid whole, or the
    // movement would never quite end.
    const Vec2 wheeled = wheelOwed_ * (glm::length(wheelOwed_) < kNearEnough ? 1 : 1 - Remains(kWheelRate, seconds));
    wheelOwed_ -= wheeled;
    Vec2 place = content->AnchoredPosition() + wheeled + velocity_ * seconds;
    for (int axis : {0, 1}) {
        if (Axes()[axis] == 0) continue;
        const float inside = std::clamp(place[axis], range.min[axis], range.max[axis]);
        const float past = place[axis] - inside;
        place[axis] = inside + (std::abs(past) < kNearEnough ? 0 : past * Remains(kSpringRate, seconds));
        // A fling that has run past the end loses its speed far faster, so the spring soon wins.
        velocity_[axis] *= Remains(past == 0 ? kFriction : kFrictionPastEnd, seconds);
        if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
    }
    content->SetAnchoredPosition(place);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    if (!dragging_) Coast(Time::UnscaledDelta());
    if (std::exchange(reported_, content->AnchoredPosition()) != content->AnchoredPosition()) {
        onValueChanged(NormalizedPosition());
    }
}

void ScrollView::OnDisable() {
    // A drag flag left standing would keep `Coast` and the wheel from working once the view is
    // enabled again.
    dragging_ = false;
    StopMovement();
}

}  // namespace qv
