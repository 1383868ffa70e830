#pragma once

#include "platform/graphics/mesh/MeshBuilder.h"

namespace qv {

// The surface of an ellipsoid, to paint eyes and stripes on. A place on it is in degrees: so far to the right of the
// front, which faces -z, and so far up.
struct Skin {
    Vec3 center;
    Vec3 radii;

    Vec3 At(Vec2 place, float lift = 0) const;

    // Adds an oval that hugs the surface. Its half axes are in degrees too, and a higher coat covers a lower one.
    Solid& Spot(MeshBuilder& mesh, Vec2 place, Vec2 halfSize, int coat = 1, float tilt = 0) const;
};

}  // namespace qv
