/*
 * Provides a colour value that works in constant expressions, with channelwise tinting and
 * blending; results are not clamped to the range of 0 to 1.
 */
#pragma once

#include <cstdint>

namespace qv {

// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes red from the highest of the three bytes: 0xFF8000 gives 1, about 0.5 and 0. Bits above
    // those 24 are ignored.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Beyond 0 to 1, t extrapolates: from 0 to 1 at t = 2 gives 2.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace qv
