#pragma once

#include "platform/core/Math.h"

// Where the level's cameras stand on the rig, which the scenery is composed for.
namespace qv::Views {

// High enough to see over the cat to the next landings, and far enough back to hold the whole steering range.
inline constexpr Vec3 kEye{0, 6.8f, -6.6f};
inline constexpr float kPitch = 25.7f;
inline constexpr float kFieldOfView = 65;

// Face to face with the cat while it waits, and high enough to show the first landings over its ears.
inline constexpr Vec3 kCloseEye{0, 1.9f, -4.05f};
inline constexpr float kClosePitch = 15.6f;

// The beat ring at rest. The land is tilted to keep the sun inside it.
inline constexpr Vec3 kRing{0, -1.9f, 48};

// The 2D view looks straight down, with the track running up the screen.
inline constexpr Vec3 kFlatEye{0, 30, 3.5f};
inline constexpr float kFlatHalfHeight = 6.4f;

}  // namespace qv::Views
