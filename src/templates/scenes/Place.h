#pragma once

#include <array>

#include "platform/core/Color.h"

namespace qv {

class Node;

inline constexpr int kThemeCount = 2;

// The colours of one theme of a place.
struct Palette {
    Color zenith, sky, horizon;
    Color sunTop, sunBottom;
    Color groundNear, groundFar, groundPattern;
    Color dark, mid, bright;  // What the scenery is made of.
    Color neon, neonTwo;      // The track's lines, the ring, lit windows and signs.
    Color pad, padSide;
    Color accent, accentSide;
    float stars = 1;
};

// Where a level is played.
struct Place {
    std::array<Palette, kThemeCount> themes;
    const char* groundShader;
    // Adds what stands on the ground. The ground is at y = 0, and the eye `Landscape::kEyeHeight` above the origin.
    void (*addLandscape)(Node& landscape, const Palette& palette);
    // Adds the scenery of the 2D view: x to the right and y up the screen from its centre, and z away from the eye.
    void (*addFlatScenery)(Node& flat, const Palette& palette);
};

extern const Place kNeonCity;
extern const Place kSeaside;
extern const Place kCandySky;

// By the level scene's index.
inline constexpr std::array kPlaces{&kNeonCity, &kSeaside, &kCandySky};

}  // namespace qv
