/*
 * Makes the next smaller level of a texture by blending four old pixels into each new one.
 * SpreadOver works out, once for the columns and once for the rows, which two old ones to read and
 * how to weigh them. Halved then writes the new pixels in order, channel by channel, in
 * whole-number arithmetic.
 */
#include "platform/graphics/Mipmap.h"

#include <algorithm>

namespace qv {
namespace {

constexpr int kWholeWeight = 256;

// The two old rows or columns that a new one lies between, and the second's weight.
struct Between {
    int first, second, weight;
};

// An odd side does not halve evenly, and taking plain pairs would shift the picture.
std::vector<Between> SpreadOver(int oldSide) {
    const int newSide = std::max(oldSide / 2, 1);
    std::vector<Between> places(newSide);
    for (int i = 0; i < newSide; ++i) {
        // The new pixel's centre, measured in old pixels. A side of 5 becomes 2, with places 0.75
        // and 3.25: the first mixes 0 and 1 at weight 192 of 256, the second 3 and 4 at 64. An
        // even side always lands halfway, at 128.
        const float place = (i + 0.5f) * oldSide / newSide - 0.5f;
        const int first = static_cast<int>(place);
        // A side of 1 stays 1 and has no second pixel, so the index is held at the last one.
        places[i] = {first, std::min(first + 1, oldSide - 1), static_cast<int>((place - first) * kWholeWeight)};
    }
    return places;
}

int Weighed(int first, int second, int weight) { return first * (kWholeWeight - weight) + second * weight; }

}  // namespace

Mipmap Mipmap::Halved() const {
    // The weights apply once across and once down, so a sum is 65536 times too large. At most it
    // is 255 * 65536, which fits an int, and adding half the scale before dividing rounds to the
    // nearest.
    constexpr int kScale = kWholeWeight * kWholeWeight;
    const std::vector<Between> columns = SpreadOver(width), rows = SpreadOver(height);
    Mipmap half{static_cast<int>(columns.size()), static_cast<int>(rows.size()), channels};
    half.pixels.resize(columns.size() * rows.size() * channels);

    std::uint8_t* next = half.pixels.data();
    const int size = channels;
    for (const Between row : rows) {
        const std::uint8_t* upper = &pixels[row.first * width * size];
        const std::uint8_t* lower = &pixels[row.second * width * size];
        for (const Between column : columns) {
            for (int channel = 0; channel < size; ++channel) {
                const int left = column.first * size + channel, right = column.second * size + channel;
                const int sum = Weighed(Weighed(upper[left], upper[right], column.weight),
                                        Weighed(lower[left], lower[right], column.weight), row.weight);
                *next++ = static_cast<std::uint8_t>((sum + kScale / 2) / kScale);
            }
        }
    }
    return half;
}

}  // namespace qv
