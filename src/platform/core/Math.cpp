/*
 * Converts between quaternions, angles in degrees and a facing direction; the matrix entries that
 * ToEuler reads rely on the y, x, z product in FromEuler, so the two must change together.
 */
#include "platform/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace qv {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the entry a hair past 1, where asin gives NaN, hence the clamp.
    const float pitch = std::asin(std::clamp(-m[2][1], -1.f, 1.f));
    // Pointing straight up or down, yaw and roll are the same turn.
    if (std::abs(m[2][1]) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return {1, 0, 0, 0};
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // With `up` along `forward` the cross product vanishes and cannot be normalized, so the
    // world's x stands in.
    const Vec3 x = glm::length(side) < 1e-6f ? Vec3(1, 0, 0) : glm::normalize(side);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace qv
