/*
 * Turns sound down with a gain that both channels share and that is carried from one block to the
 * next, then bends what still exceeds the knee. The gain falls quickly and recovers slowly.
 */
#include "platform/audio/mixer/Limiter.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr float kKnee = 0.9f;
constexpr float kAttackSeconds = 0.0005f;
constexpr float kReleaseSeconds = 0.15f;

float RoundOff(float value) {
    const float excess = std::abs(value) - kKnee;
    if (excess <= 0) return value;
    // The curve meets the straight part at the knee and nears 1 without passing it: 1.0 comes out
    // as about 0.976.
    return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), value);
}

}  // namespace

Limiter::Limiter(int sampleRate)
    : attack_(1 - std::exp(-1 / (kAttackSeconds * sampleRate))),
      release_(1 - std::exp(-1 / (kReleaseSeconds * sampleRate))) {}

void Limiter::Apply(std::span<StereoSample> samples) {
    for (StereoSample& sample : samples) {
        // A peak of 1.8 asks for a gain of 0.5; anything up to the knee asks for 1.
        const float wanted = kKnee / std::max({std::abs(sample.left), std::abs(sample.right), kKnee});
        gain_ += (wanted - gain_) * (wanted < gain_ ? attack_ : release_);
        sample = {RoundOff(sample.left * gain_), RoundOff(sample.right * gain_)};
    }
}

}  // namespace qv
