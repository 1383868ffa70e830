#pragma once

#include <string>

#include "run/level/MapData.h"

namespace qv {

// A small level, written from the start onwards. Each landing is reached by a jump from the one before.
class TestTrack {
public:
    static constexpr float kSpeed = 10;
    static constexpr float kSpeed2D = 14;
    static constexpr float kDelay = 1;

    TestTrack();

    // The kinds are those of `ElementId`. The reference lasts until the next element is added.
    ElementData& Add(int kind, float depth, float x = 0);
    // A pad in the middle every 5 units.
    TestTrack& Pads(float from, float to);
    // With a point for every 2 units.
    TestTrack& Hold(float depth, float length, float x = 0);
    // Long pads at `depth` and 60 units on, portals 10 units inside those, and three pick-ups between the portals.
    TestTrack& Stretch2D(float depth);
    TestTrack& Finish(float depth);

    const MapData& level() const { return level_; }

private:
    float TimeAt(float depth) const;

    MapData level_;
    int view_ = kView3D;
    int launcher_ = -1;  // The element whose jump is still to be given a length.
};

}  // namespace qv
