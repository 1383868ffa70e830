#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace qv {

// A picture of how far each pixel lies from a shape's edge: 128 on the edge, 255 at `spread` pixels inside it and 0 as
// far outside. The edge is given as straight pieces, in pixels from the first row's corner.
class DistanceField {
public:
    DistanceField(int width, int height, float spread);

    void AddEdge(Vec2 from, Vec2 to);
    std::vector<uint8_t> Pixels() const;

private:
    void MeasureDistances(Vec2 from, Vec2 to);
    void CountCrossings(Vec2 from, Vec2 to);

    int width_, height_;
    float spread_;
    std::vector<float> squaredDistances_;
    std::vector<int> windingSteps_;  // how the winding number changes on entering each pixel from the left
};

}  // namespace qv
