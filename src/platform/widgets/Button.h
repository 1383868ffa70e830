#pragma once

#include "platform/core/Callback.h"
#include "platform/widgets/controls/Control.h"

namespace qv {

// Raises onClick when it is pressed and released.
class Button : public Control {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (interactable) onClick();
    }
};

}  // namespace qv
