#include "platform/graphics/Noise.h"

#include <stb_perlin.h>

#include <algorithm>

namespace qv {

float PerlinNoise(float x, float y) {
    // Off the lattice in z, so that whole rows do not pass through the middle value together.
    constexpr float kSlice = 0.37f;
    return std::clamp(0.5f + 0.6f * stb_perlin_noise3(x, y, kSlice, 0, 0, 0), 0.0f, 1.0f);
}

}  // namespace qv
