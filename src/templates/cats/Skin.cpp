/*
 * Turns places given in degrees into points and oval patches on an ellipsoid. At and Spot both aim
 * with Towards; Spot then lays rings of vertices around that direction, joins them into triangles
 * and hands the patch to the builder.
 */
#include "templates/cats/Skin.h"

namespace qv {
namespace {

constexpr float kCoatThickness = 0.003f;
constexpr float kDegreesPerRing = 10;

// The sideways angle is negated because a positive turn about y takes -z towards -x, and places
// count towards +x.
Quat Towards(Vec2 place) { return FromEuler({place.y, -place.x, 0}); }

}  // namespace

Vec3 Skin::At(Vec2 place, float lift) const { return center + Towards(place) * Vec3(0, 0, -1) * (radii + lift); }

Solid& Skin::Spot(MeshBuilder& mesh, Vec2 place, Vec2 halfSize, int coat, float tilt) const {
    const float longest = std::max(halfSize.x, halfSize.y);
    const int rings = static_cast<int>(std::ceil(longest / kDegreesPerRing));
    const int sides = longest < 6 ? 10 : longest < 30 ? 18 : 32;
    const Quat turn = Towards(place) * FromEuler({0, 0, tilt});

    Mesh spot;
    for (int ring = 0; ring <= rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const float around = 2 * kPi * side / sides;
            const Vec2 reach = glm::radians(halfSize) * Vec2(std::cos(around), std::sin(around)) * (1.f * ring / rings);
            const float angle = glm::length(reach);
            // The centre ring has an angle of 0, so it skips the division.
            const Vec3 outwards = turn * Vec3(ring == 0 ? reach : reach / angle * std::sin(angle), -std::cos(angle));
            // An ellipsoid's normal is not its direction from the centre, hence the division by
            // the radii.
            spot.vertices.push_back({.position = center + outwards * (radii + kCoatThickness * coat),
                                     .normal = glm::normalize(outwards / radii)});
            // Ring 0 is the centre point repeated for each side, which keeps the indices regular.
            // Ring 1 therefore needs one triangle a side, and later rings two.
            if (ring == 0) continue;
            const std::uint32_t here = ring * sides + side;
            const std::uint32_t next = ring * sides + (side + 1) % sides;
            spot.indices.insert(spot.indices.end(), {here - sides, next, here});
            if (ring > 1) spot.indices.insert(spot.indices.end(), {here - sides, next - sides, next});
        }
    }
    return mesh.Add(spot);
}

}  // namespace qv
