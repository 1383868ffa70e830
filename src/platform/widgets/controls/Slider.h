#pragma once

#include "platform/core/Callback.h"
#include "platform/widgets/controls/Control.h"

namespace qv {

// Picks a number by a press or a drag along its width. Not interactable, it serves as a progress bar.
class Slider : public Control, public DragHandler {
public:
    Slider() { pressedScale = 1; }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // By their anchors, the fill spans its parent up to the value and the handle stands there. Either may be missing.
    Ref<Node> fill;
    Ref<Node> handle;
    // Also raised when code changes the value.
    Event<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);

    void OnCreate() override { SetValue(value_); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float value_ = 0;
};

}  // namespace qv
