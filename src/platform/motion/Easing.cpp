/*
 * Turns progress into shaped progress, in three ways. Evaluate applies a fixed easing, deriving
 * the out and both forms from the in form. Curve interpolates given points with slopes limited by
 * their neighbours. Path measures its length once, on construction, and uses that table to turn an
 * even share of the distance into an uneven curve parameter.
 */
#include "platform/motion/Easing.h"

namespace qv {
namespace {

// Four parabolas that meet at height 1. The second dips to 0.75 and is back at 1 by t = 2 / 2.75.
float BounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

// After Linear the easings come in threes: in, out, and both. These are the ins, in the same order.
constexpr float (*kEaseIns[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // The exact ends are returned here because some formulas, such as the elastic one, only come
    // near them. Linear has no entry in the table.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // InOutQuad is 6, so index is 5: row 1 is the square and remainder 2 is both. At t = 0.75 that
    // gives 1 - 0.25 / 2 = 0.875.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kEaseIns[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Curve::Evaluate(float time) const {
    if (points_.empty()) return time;
    if (time <= points_.front().x) return points_.front().y;
    if (time >= points_.back().x) return points_.back().y;
    // The time now lies strictly inside the ends, so the search stops in range and span.x is above
    // 0, even with points that share a time.
    std::size_t next = 1;
    while (points_[next].x <= time) ++next;

    const Vec2 from = points_[next - 1];
    const Vec2 span = points_[next] - from;
    const float t = (time - from.x) / span.x;
    // A cubic Hermite piece. For (0, 0) and (2, 4) both slopes are 2, and time 0.5 gives 0.625 +
    // 0.375 = 1, on the straight line.
    const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t index) const {
    const auto secant = [this](std::size_t from) {
        const Vec2 span = points_[from + 1] - points_[from];
        return span.x > 0 ? span.y / span.x : 0.f;
    };
    // An end point has one neighbour, so both sides use the same secant. At a peak or a flat
    // stretch the slope becomes 0; secants of 1 and 3 give 1.5.
    const float before = secant(index == 0 ? 0 : index - 1);
    const float after = secant(std::min(index, points_.size() - 2));
    // The harmonic mean is what keeps the curve between its points.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

// The resolution must be at least 1. A missing point is filled in, since a curve piece needs two;
// three points at resolution 10 give 21 running distances.
Path::Path(std::vector<Vec3> points, int resolution) : points_(std::move(points)), resolution_(resolution) {
    if (points_.size() < 2) points_.resize(2, points_.empty() ? Vec3(0) : points_.front());
    distances_.push_back(0);
    const int pieces = (static_cast<int>(points_.size()) - 1) * resolution_;
    for (int i = 0; i < pieces; ++i) {
        const float piece = glm::distance(AtParameter(1.f * i / resolution_), AtParameter((i + 1.f) / resolution_));
        distances_.push_back(distances_.back() + piece);
    }
}

Vec3 Path::At(float share) const {
    if (share >= 1) return points_.back();
    const float distance = Clamp01(share) * distances_.back();
    // The first and last entries are left out of the search, so next[-1] and next[0] both exist.
    // With distances 0, 1, 3 and a share of 0.5, 1.5 lies a quarter into the second piece.
    const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
    const auto pieces = static_cast<float>(next - distances_.begin() - 1);
    return AtParameter((pieces + InverseLerp(next[-1], next[0], distance)) / resolution_);
}

// A whole number is the point of that index.
Vec3 Path::AtParameter(float parameter) const {
    const int last = static_cast<int>(points_.size()) - 1;
    // The last point is reached as t = 1 of the last piece, not as the start of one beyond it.
    const int index = std::min(static_cast<int>(parameter), last - 1);
    // Beyond either end, the end point stands in for the missing neighbour.
    const auto point = [&](int offset) { return points_[std::clamp(index + offset, 0, last)]; };
    const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
    const float t = parameter - index;
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace qv
