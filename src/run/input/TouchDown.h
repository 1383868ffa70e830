#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Pointer.h"

namespace qv {

// Raises an event as soon as its node's graphic is pressed.
class TouchDown : public Component, public PointerHandler {
public:
    Event<> OnTouchDown;

    void OnPointerDown(const PointerEvent&) override { OnTouchDown(); }
};

}  // namespace qv
