#pragma once

#include <cmath>

namespace qv {

// How far something gives when it is pulled past its end: ever less, and never as far as `limit`.
inline float Stretched(float pull, float limit) {
    constexpr float kGive = 0.55f;
    return limit > 0 ? pull * kGive / (1 + std::abs(pull) * kGive / limit) : 0;
}

}  // namespace qv
