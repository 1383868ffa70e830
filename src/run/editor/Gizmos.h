#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace qv {

// What a component's `OnDrawGizmos(Gizmos&)` draws on, for the authoring tools. Positions are in the world.
class Gizmos {
public:
    static constexpr Color kRed{1, 0, 0};
    static constexpr Color kGreen{0, 1, 0};
    static constexpr Color kBlue{0, 0, 1};
    static constexpr Color kCyan{0, 1, 1};
    static constexpr Color kMagenta{1, 0, 1};
    static constexpr Color kYellow{1, 0.92f, 0};
    static constexpr Color kGrey{0.5f, 0.5f, 0.5f};
    static constexpr Color kWhite{1, 1, 1};

    virtual ~Gizmos() = default;

    virtual void Line(Vec3 from, Vec3 to, Color color) = 0;
    virtual void Cube(Vec3 center, Vec3 size, Color color) = 0;
    virtual void Sphere(Vec3 center, float radius, Color color) = 0;
};

}  // namespace qv
