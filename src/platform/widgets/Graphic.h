#pragma once

#include <memory>
#include <string>

#include "platform/widgets/Widget.h"

namespace qv {

class Material;

// A widget that shows something. To make a new kind, override Paint; to let the pointer through parts of it, add a
// PointerFilter to its node.
class Graphic : public Widget {
public:
    Color color;
    // Also while its colour is transparent.
    bool takesPointer = false;
    // Replaces the built-in shading.
    std::shared_ptr<Material> material;

    // Gives it a material of its own that draws with "Shaders/NAME.frag"; "canvas.glsl" lists what that shader gets.
    Material& UseShader(std::string name);

    bool TakesPointer() const override { return takesPointer; }
};

}  // namespace qv
