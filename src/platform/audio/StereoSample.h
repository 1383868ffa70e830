#pragma once

namespace qv {

// One instant of sound; full scale is -1 to 1.
struct StereoSample {
    float left = 0;
    float right = 0;

    StereoSample operator+(StereoSample other) const { return {left + other.left, right + other.right}; }
    StereoSample operator*(float gain) const { return {left * gain, right * gain}; }
};

}  // namespace qv
