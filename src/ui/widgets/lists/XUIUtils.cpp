/*
 * Spaces points evenly over 0 to 1 and finds the one nearest to a number.
 */
#include "ui/widgets/lists/XUIUtils.h"

#include <cmath>

namespace qv::XUIUtils {

std::vector<float> SplitNumToRange(int count) {
    std::vector<float> points;
    // Testing for 0 keeps a count of 1 from dividing 0 by 0; a count of 3 gives 0, 0.5 and 1.
    for (int i = 0; i < count; ++i) points.push_back(i == 0 ? 0 : static_cast<float>(i) / (count - 1));
    return points;
}

float LimitDistence(float num, const std::vector<float>& points) {
    float nearest = points.empty() ? 0 : points.front();
    float least = 1;
    for (float point : points) {
        if (std::abs(point - num) >= least) continue;
        least = std::abs(point - num);
        nearest = point;
    }
    return nearest;
}

}  // namespace qv::XUIUtils
