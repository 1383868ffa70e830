#pragma once

#include <optional>

namespace qv {

// The time of the game's clock at which the mixer's output stands. A sound device asks for samples at its own pace and
// at uneven moments; this keeps the output smooth through that jitter, bends its speed to take up drift, and jumps
// only when the output has really lost its place.
class MixClock {
public:
    // The stretch of the game's time that a block of output covers.
    struct Span {
        double start;
        double speed;  // Seconds of the game's time in a second of output; close to 1.
    };

    // Moves on by a block of so many seconds, asked for when the game's clock stood at gameTime.
    Span Advance(double gameTime, double blockSeconds);

    // The next block starts wherever the game's clock then stands.
    void Unlock() { time_.reset(); }

private:
    void JumpIfAstray(double lag, double blockSeconds);
    double Steer(double lag, double blockSeconds);

    std::optional<double> time_;
    double smoothLag_ = 0;
    double drift_ = 0;  // How much faster the game's clock runs than the device's.
    double astraySeconds_ = 0;
    double astrayLagSum_ = 0;
};

}  // namespace qv
