#pragma once

#include <string>

#include "run/editor/Gizmos.h"

namespace qv {

// Draws a track from above as SVG, cut into strips that stand side by side and read from the bottom up. Height leans to
// the right, so that the arcs of the jumps show.
class TopView : public Gizmos {
public:
    void Line(Vec3 from, Vec3 to, Color color) override;
    void Cube(Vec3 center, Vec3 size, Color color) override;
    void Sphere(Vec3 center, float radius, Color color) override;

    // The picture of all that lies before this depth.
    std::string Svg(float length) const;

private:
    std::string shapes_;
};

}  // namespace qv
