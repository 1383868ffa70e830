#pragma once

#include <vector>

namespace qv::XUIUtils {

// So many points, evenly from 0 to 1. A single one is 0.
std::vector<float> SplitNumToRange(int count);

// The point nearest to the number, the earlier of two as near; the first if none is closer than 1.
float LimitDistence(float num, const std::vector<float>& points);

}  // namespace qv::XUIUtils
