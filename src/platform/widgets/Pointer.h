#pragma once

#include "platform/core/Math.h"

namespace qv {

// The pointer as a handler sees it, in canvas units.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;     // since the last step
    Vec2 velocity;  // per second, smoothed
};

// For a component that reacts to presses. A press goes up from what it hit to the nearest node with such components.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // The press has ended, or a drag further up has taken it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Follows OnPointerUp if the pointer was released over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    // Whether a press would do anything now.
    virtual bool IsInteractable() const { return true; }
};

// For a component that reacts to drags and to the mouse wheel, which go up to the nearest node with such components.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Positive notches turn the wheel away from the player.
    virtual void OnWheel(float /*notches*/) {}
    // The pointer has come down on the node or below it. True keeps the press from the controls there, as when it
    // stops a list that is flying.
    virtual bool CatchPress() { return false; }
};

// For a component that lets the pointer through parts of its node.
class PointerFilter {
public:
    virtual ~PointerFilter() = default;

    virtual bool TakesPointerAt(Vec2 canvasPoint) const = 0;
};

}  // namespace qv
