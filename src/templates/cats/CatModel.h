#pragma once

#include <string_view>

#include "platform/graphics/Material.h"
#include "platform/motion/Animator.h"

namespace qv {

// From the feet to the tips of the ears.
inline constexpr float kCatHeight = 1.36f;

MaterialPtr MakeFurMaterial();

// Adds the child "Cat", standing on the parent's origin, and returns its animator. In "Idle" (the first), "Shop"
// (surfing) and "End" (cheering) it faces -z, towards the camera; in "Jump" and "Hold" it faces down the track.
Animator& AddCatModel(Node& parent, std::string_view catName, const MaterialPtr& material = MakeFurMaterial());

}  // namespace qv
