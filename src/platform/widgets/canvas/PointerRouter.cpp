/*
 * Each step reads the pointer and runs one stage: a press picks the nodes that will hear of it,
 * moves feed a drag, and a release ends both. Press and drag have separate targets, found by
 * walking up from the same hit node, so a button in a list can hold the press while the list waits
 * for a drag. event_ carries the position, delta and velocity from one stage to the next.
 */
#include "platform/widgets/canvas/PointerRouter.h"

#include <utility>

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/widgets/Canvas.h"

namespace qv {
namespace {

// A finger that taps wanders a little.
constexpr float kDragThreshold = 24;
constexpr float kVelocitySeconds = 0.04f;

template <class Handler, class Call>
void TellAll(Node* node, Call call) {
    // By index, because a handler may add components.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        // IsLive is asked right before the call, because a handler called earlier in the loop may
        // have switched this one off.
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsLive()) call(*handler);
    }
}

template <class Handler>
void Send(Node* node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    TellAll<Handler>(node, [&](Handler& handler) { (handler.*callback)(event); });
}

}  // namespace

void PointerRouter::Step() {
    if (Input::PointerWentDown()) {
        Press();
    } else if (Input::PointerHeld() || Input::PointerWentUp()) {
        Move();
        if (Input::PointerWentUp()) Release();
    }
    if (Input::Wheel() != 0) {
        TellAll<DragHandler>(NearestWith<DragHandler>(Canvas::HitTest(Input::Pointer())),
                             [](DragHandler& handler) { handler.OnWheel(Input::Wheel()); });
    }
}

void PointerRouter::Press() {
    event_ = {.position = Input::Pointer(), .pressPosition = Input::Pointer()};
    Node* hit = Canvas::HitTest(event_.position);
    dragged_ = NearestWith<DragHandler>(hit);
    bool caught = false;
    // With |= each live handler is asked, even after one has caught the press. A caught press goes
    // to no PointerHandler, so its release clicks nothing.
    TellAll<DragHandler>(dragged_, [&](DragHandler& handler) { caught |= handler.CatchPress(); });
    pressed_ = caught ? nullptr : NearestWith<PointerHandler>(hit);
    Send(pressed_, &PointerHandler::OnPointerDown, event_);
}

void PointerRouter::Move() {
    event_.delta = Input::Pointer() - std::exchange(event_.position, Input::Pointer());
    // The step of the release seldom brings a move, and must not slow a fling.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0 && !Input::PointerWentUp()) {
        // A running average whose weight follows the time step: 0.04 s moves it about 63% of the
        // way to the newest speed, and two steps of 0.02 s at that speed do the same.
        event_.velocity = Lerp(event_.velocity, event_.delta / seconds, 1 - std::exp(-seconds / kVelocitySeconds));
    }
    if (!dragged_ || event_.delta == Vec2(0)) return;
    if (!dragging_) {
        // Measured from the place of the press, so a slow drag gets there too.
        if (glm::distance(event_.position, event_.pressPosition) < kDragThreshold) return;
        dragging_ = true;
        // Another node loses its press here and so gets no click. A node that takes both keeps its
        // press while it is dragged.
        if (pressed_ != dragged_) EndPress();
        Send(dragged_, &DragHandler::OnBeginDrag, event_);
    }
    Send(dragged_, &DragHandler::OnDrag, event_);
}

void PointerRouter::Release() {
    // Settled before EndPress empties pressed_.
    Node* clicked = pressed_ && Canvas::PressTarget(event_.position) == pressed_ ? pressed_.Pointer() : nullptr;
    EndPress();
    Send(clicked, &PointerHandler::OnPointerClick, event_);
    if (std::exchange(dragging_, false)) Send(dragged_, &DragHandler::OnEndDrag, event_);
    dragged_ = nullptr;
}

// pressed_ is emptied before the handlers run, so a second call sends nothing.
void PointerRouter::EndPress() { Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, event_); }

}  // namespace qv
