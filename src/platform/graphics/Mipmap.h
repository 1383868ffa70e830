#pragma once

#include <cstdint>
#include <vector>

namespace qv {

// One level of a texture, in tightly packed rows. The levels are made here, since a software renderer makes each by
// drawing it, and must compile shaders and wake its threads for that.
struct Mipmap {
    int width;
    int height;
    int channels;
    std::vector<std::uint8_t> pixels;

    // The next level: half as wide and high, rounded down, but at least one pixel.
    Mipmap Halved() const;
};

}  // namespace qv
