// How stars count in the daily challenge.
#pragma once

#include <algorithm>

namespace qv::ChallengeTiers {

inline constexpr int kCount = 3;
inline constexpr int kStarsEach = 3;

// How many tiers so many stars reach.
constexpr int Reached(int stars) { return std::clamp(stars / kStarsEach, 0, kCount); }

// The star bar runs from the first tier to the last, and stands halfway between two for any stars between them.
constexpr float BarFill(int stars) {
    const int tiers = Reached(stars);
    if (tiers == 0) return 0;
    return std::min((tiers - 1) * 0.5f + (stars % kStarsEach != 0 ? 0.25f : 0), 1.f);
}

}  // namespace qv::ChallengeTiers
