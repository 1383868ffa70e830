#pragma once

namespace qv {

// Smooth noise from 0 to 1 that changes over about one unit, and is the same in every run.
float PerlinNoise(float x, float y);

}  // namespace qv
