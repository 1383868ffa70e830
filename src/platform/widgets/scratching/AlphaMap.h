#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace qv {

// How opaque each pixel of a picture is, in ordinary memory. Rows run from the top.
struct AlphaMap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;

    // From a built-in PNG. Empty, with an error logged, if it cannot be read.
    static AlphaMap Load(const std::string& address);

    explicit operator bool() const { return !values.empty(); }
    Vec2 Size() const { return Vec2(width, height); }
    // The nearest pixel to a place from (0, 0) at the top left to (1, 1); 0 outside the picture.
    std::uint8_t At(Vec2 uv) const;
};

}  // namespace qv
