#pragma once

#include <vector>

#include "level/Chart.h"
#include "run/level/SongTrack.h"

namespace qv {

// A chart's cues at their depths, as the rhythm line places them.
struct Placement {
    explicit Placement(const Chart& chart);

    SongTrack song;
    std::vector<float> depths;   // One for each cue.
    std::vector<float> portals;  // One for each Enter2D and Leave2D, in order.
};

}  // namespace qv
