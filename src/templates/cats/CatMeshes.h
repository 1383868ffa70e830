#pragma once

#include "templates/cats/CatLook.h"
#include "templates/cats/Skin.h"

namespace qv {

// The head counts from the neck, and the body from the ground. The cat faces -z.
inline constexpr Skin kCatHead{{0, 0.3f, 0}, {0.45f, 0.375f, 0.39f}};
inline constexpr Skin kCatBody{{0, 0.35f, 0}, {0.27f, 0.31f, 0.24f}};
inline constexpr Vec2 kCatEye{26, -4};

// The parts of a cat that move by themselves, each around its own joint.
struct CatMeshes {
    MeshPtr body, head, eyes, arm, foot, tail;

    // Made once for each cat, and kept while any model uses them.
    static std::shared_ptr<const CatMeshes> Of(const CatLook& look);
};

void AddAccessory(Accessory accessory, MeshBuilder& head, MeshBuilder& body);

}  // namespace qv
