#pragma once

#include "platform/core/Math.h"

// Where the level's cameras stand on the rig, which the scenery is composed for.
namespace qv::Views {

// High enough to see over the cat to the next landings, and far enough back to hold the whole steering range.
inline constexpr Vec3 kEye{0, 5.4f, -6.9f};
inline constexpr float kPitch = 21;
inline constexpr float kFieldOfView = 65;

// The 2D view looks straight down, with the track running up the screen.
inline constexpr Vec3 kFlatEye{0, 30, 3.5f};
inline constexpr float kFlatHalfHeight = 6.4f;

}  // namespace qv::Views
