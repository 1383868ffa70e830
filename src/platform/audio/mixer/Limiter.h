#pragma once

#include <span>

#include "platform/audio/StereoSample.h"

namespace qv {

// Keeps the sum of many sounds within full scale: it turns loud passages down and rounds off the peaks that remain.
// Quieter sound passes unchanged.
class Limiter {
public:
    explicit Limiter(int sampleRate);

    void Apply(std::span<StereoSample> samples);

private:
    float attack_;
    float release_;
    float gain_ = 1;
};

}  // namespace qv
