#pragma once

#include "platform/graphics/Drawable.h"

namespace qv {

// A ribbon through points in the world, turned towards the camera.
class LineRenderer : public Drawable {
public:
    LineRenderer() { material = Material::Unlit(Color::White(), Blend::Alpha); }

    std::vector<Vec3> points;
    float width = 0.1f;
    Color color{1, 1, 1, 1};
    // Added to the material's order.
    int order = 0;

    void Submit(DrawList& list) override;
};

}  // namespace qv
