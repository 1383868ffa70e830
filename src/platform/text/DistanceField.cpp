/*
 * Keeps two records for each pixel, which AddEdge updates one edge at a time: the squared distance
 * to the nearest edge, and the step in the winding number. Pixels combines them. Edges may come in
 * any order but must form closed contours, or the inside would run on to the right.
 */
#include "platform/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace qv {

DistanceField::DistanceField(int width, int height, float spread)
    : width_(width),
      height_(height),
      spread_(spread),
      squaredDistances_(width * height, spread * spread),
      windingSteps_(width * height) {}

void DistanceField::AddEdge(Vec2 from, Vec2 to) {
    // A piece without length would make MeasureDistances divide by zero.
    if (from == to) return;
    MeasureDistances(from, to);
    CountCrossings(from, to);
}

void DistanceField::MeasureDistances(Vec2 from, Vec2 to) {
    const Vec2 low = glm::max(glm::min(from, to) - spread_, Vec2(0, 0));
    const Vec2 high = glm::min(glm::max(from, to) + spread_, Vec2(width_, height_));
    const Vec2 along = to - from;
    const Vec2 toShare = along / glm::dot(along, along);
    for (int y = static_cast<int>(low.y); y < high.y; ++y) {
        for (int x = static_cast<int>(low.x); x < high.x; ++x) {
            const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) - from;
            // The clamp keeps the nearest point on the piece: from (0, 0) to (4, 0), the centre
            // (5.5, 1.5) gives a share of 1.375, cut to 1, and a gap of (1.5, 1.5).
            const Vec2 gap = offset - along * std::clamp(glm::dot(offset, toShare), 0.0f, 1.0f);
            float& nearest = squaredDistances_[y * width_ + x];
            nearest = std::min(nearest, glm::dot(gap, gap));
        }
    }
}

void DistanceField::CountCrossings(Vec2 from, Vec2 to) {
    for (int y = 0; y < height_; ++y) {
        const float middle = y + 0.5f;
        // An end exactly on the middle falls to the same side for both edges that share it, so a
        // contour passing through is counted once. Level edges are skipped too, which keeps the
        // division below from being by zero.
        if ((from.y <= middle) == (to.y <= middle)) continue;
        const float crossing = from.x + (to.x - from.x) * (middle - from.y) / (to.y - from.y);
        // The first pixel whose centre is not left of the crossing: 2.75 gives 3. Crossings left
        // of the picture count from column 0.
        const int x = std::max(0, static_cast<int>(std::ceil(crossing - 0.5f)));
        if (x < width_) windingSteps_[y * width_ + x] += to.y > from.y ? 1 : -1;
    }
}

std::vector<uint8_t> DistanceField::Pixels() const {
    std::vector<uint8_t> pixels(squaredDistances_.size());
    int winding = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        winding = (i % width_ == 0 ? 0 : winding) + windingSteps_[i];
        const float distance = std::sqrt(squaredDistances_[i]) / spread_;
        // Any winding but 0 is inside. At half the spread this gives 191 inside and 64 outside.
        pixels[i] = static_cast<uint8_t>(std::lround(127.5f * (winding != 0 ? 1 + distance : 1 - distance)));
    }
    return pixels;
}

}  // namespace qv
