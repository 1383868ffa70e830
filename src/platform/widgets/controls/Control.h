#pragma once

#include "platform/widgets/Pointer.h"
#include "platform/widgets/Widget.h"

namespace qv {

// Something to press. Its whole rectangle takes the pointer, and it sinks in and springs back by itself. That is done
// in the drawing alone, so the node's scale stays the game's to set.
class Control : public Widget, public PointerHandler {
public:
    // One that is not interactable still keeps presses from what is under it.
    bool interactable = true;
    // 1 for a control that should not move.
    float pressedScale = 0.93f;
    Color disabledTint;

    bool IsPressed() const { return pressed_; }

    bool TakesPointer() const override { return true; }
    bool IsInteractable() const override { return interactable; }
    Effect TreeEffect() const override;
    void OnPointerDown(const PointerEvent&) override { SetPressed(interactable); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnDisable() override;

private:
    void SetPressed(bool pressed);
    float Depth() const;

    bool pressed_ = false;
    float depthAtChange_ = 0;
    double changedAt_ = 0;
};

}  // namespace qv
