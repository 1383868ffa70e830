#pragma once

#include "level/Chart.h"
#include "run/level/MapData.h"

namespace qv {

// Makes the level for a chart. Throws `LevelError` where the avatar could not do what the chart asks.
MapData LayOutTrack(const Chart& chart);

}  // namespace qv
