#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/Math.h"

namespace qv {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Reshapes t, from 0 to 1. The ends stay where they are.
float Evaluate(Ease ease, float t);

// A smooth line through (time, value) points in order of time. It never overshoots between two of them, and is level
// beyond its ends. With no points it is the straight line, value = time.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> points) : points_(points) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Vec2> points_;
};

// A Catmull-Rom curve through a list of points, travelled at an even speed.
class Path {
public:
    // The resolution is how many straight pieces measure the curve between two points.
    explicit Path(std::vector<Vec3> points, int resolution = 10);

    // The point so far along, from 0 to 1.
    Vec3 At(float share) const;

private:
    Vec3 AtParameter(float parameter) const;

    std::vector<Vec3> points_;
    int resolution_;
    std::vector<float> distances_;
};

}  // namespace qv
