/*
 * Steps the engine by a fixed sixtieth of a second, whatever the real time.
 */
#pragma once

#include "platform/Engine.h"

namespace qv {

inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Frame(1.0 / 60);
}

// Rounds to the nearest frame: 0.03 seconds are 1.8, so 2 frames.
inline void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

}  // namespace qv
