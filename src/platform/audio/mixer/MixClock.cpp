#include "platform/audio/mixer/MixClock.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// Jitter swings to both sides. A lag that stays on one side, this large and for this long, is an underrun.
constexpr double kAstrayLag = 0.008;
constexpr double kAstraySeconds = 0.25;

constexpr double kSmoothingSeconds = 0.2;
constexpr double kCatchUpRate = 1.5;  // The share of the lag that is made up in a second.
constexpr double kDriftLearningRate = 0.6;
constexpr double kLargestDrift = 0.03;

}  // namespace

MixClock::Span MixClock::Advance(double gameTime, double blockSeconds) {
    if (!time_) {
        time_ = gameTime;
        smoothLag_ = astraySeconds_ = astrayLagSum_ = 0;
    }
    JumpIfAstray(gameTime - *time_, blockSeconds);
    const Span span{*time_, Steer(gameTime - *time_, blockSeconds)};
    *time_ += blockSeconds * span.speed;
    return span;
}

void MixClock::JumpIfAstray(double lag, double blockSeconds) {
    if (std::abs(lag) < kAstrayLag || lag * astrayLagSum_ < 0) {
        astraySeconds_ = astrayLagSum_ = 0;
        return;
    }
    astraySeconds_ += blockSeconds;
    astrayLagSum_ += lag * blockSeconds;
    if (astraySeconds_ < kAstraySeconds) return;

    *time_ += astrayLagSum_ / astraySeconds_;
    smoothLag_ = astraySeconds_ = astrayLagSum_ = 0;
}

// Limiting the lag keeps the bend in pitch too small to hear while a jump is being decided on.
double MixClock::Steer(double lag, double blockSeconds) {
    const double share = std::min(blockSeconds / kSmoothingSeconds, 1.0);
    smoothLag_ += (std::clamp(lag, -kAstrayLag, kAstrayLag) - smoothLag_) * share;
    drift_ = std::clamp(drift_ + smoothLag_ * kDriftLearningRate * blockSeconds, -kLargestDrift, kLargestDrift);
    return 1 + drift_ + smoothLag_ * kCatchUpRate;
}

}  // namespace qv
