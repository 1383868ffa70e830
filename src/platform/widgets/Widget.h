#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Node.h"

namespace qv {

class CanvasPainter;

// A component that the canvas takes notice of. It acts within its node's rectangle.
class Widget : public Component {
public:
    // How a widget changes the drawing of its node and all below it, without touching the nodes themselves.
    struct Effect {
        float scale = 1;
        Color tint;
        bool clips = false;
    };

    virtual void Paint(CanvasPainter&) {}
    virtual Effect TreeEffect() const { return {}; }
    virtual bool TakesPointer() const { return false; }
    // Whether it paints all of its rectangle, letting nothing show through.
    virtual bool IsOpaque() const { return false; }
};

}  // namespace qv
