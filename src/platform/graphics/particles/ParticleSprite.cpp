/*
 * Makes small alpha textures from formulas and keeps them. A request looks up one slot per sprite;
 * an empty slot is filled by working out the coverage at each pixel's centre. The solid shapes are
 * given as distances to an edge, negative within, which one shared ramp turns into soft borders,
 * while the glow is a plain falloff.
 */
#include "platform/graphics/particles/ParticleSprite.h"

#include <array>

#include "platform/core/Math.h"

namespace qv {

namespace {

// A point spans 2 units over these pixels, so one pixel is 1/64. The ramp in `Inside` falls from 1
// at -1/64 to 0 at 1/64, which is two pixels of soft edge.
constexpr int kSide = 128;

// Coverage at a distance outside a shape's edge.
float Inside(float distance) { return Clamp01(0.5f - distance * kSide / 4); }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return glm::distance(point, from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
}

float Star(Vec2 point) {
    constexpr float kSector = kPi / 5;
    // Folds the five arms onto half of one: the angle from +y ends up between 0 and 36 degrees, so
    // the single edge from tip to notch is enough.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * kSector));
    const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
    const Vec2 tip(0, 0.8f), notch = 0.38f * Vec2(std::sin(kSector), std::cos(kSector));
    const bool within = (notch.x - tip.x) * (folded.y - tip.y) < (notch.y - tip.y) * (folded.x - tip.x);
    return within ? 1 : Inside(DistanceToSegment(folded, tip, notch) - 0.12f);
}

float Heart(Vec2 point) {
    const Vec2 half(std::abs(point.x), point.y);
    const Vec2 lobe(0.4f, 0.3f), tip(0, -0.72f);
    // The shape is a capsule that narrows from 0.47 at the lobe to 0.08 at the tip. Squaring
    // `down` keeps it full for longer: 0.37 halfway.
    const float down = Clamp01(glm::dot(half - lobe, tip - lobe) / glm::dot(tip - lobe, tip - lobe));
    return Inside(glm::distance(half, Lerp(lobe, tip, down)) - Lerp(0.47f, 0.08f, down * down));
}

// The point runs from -1 to 1, y up.
float Coverage(ParticleSprite sprite, Vec2 point) {
    const float radius = glm::length(point);
    const float halo = std::pow(Clamp01(1 - radius * radius), 3.0f);
    switch (sprite) {
        case ParticleSprite::Glow: return halo;
        case ParticleSprite::Dot: return Inside(radius - 0.9f);
        case ParticleSprite::Star: return Star(point);
        case ParticleSprite::Sparkle:
            // Reaches about 0.93 along an axis but only 0.26 each way on a diagonal, hence the
            // four points.
            return std::max(Inside(std::pow(std::abs(point.x), 0.55f) + std::pow(std::abs(point.y), 0.55f) - 0.96f),
                            0.3f * halo);
        case ParticleSprite::Ring:
            return std::max(Inside(std::abs(radius - 0.9f) - 0.03f), radius < 0.9f ? 0.4f * std::pow(radius, 6.0f) : 0);
        case ParticleSprite::Square: return Inside(glm::length(glm::max(glm::abs(point) - 0.65f, 0.0f)) - 0.25f);
        case ParticleSprite::Heart: return Heart(point);
    }
    return 0;
}

TexturePtr Draw(ParticleSprite sprite) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f;
            // The sign of y makes the first row the top of the shape; the 0.5 rounds to the
            // nearest step.
            pixels.push_back(static_cast<std::uint8_t>(255 * Coverage(sprite, {point.x, -point.y}) + 0.5f));
        }
    }
    return Texture::FromPixels(kSide, kSide, Texture::Format::Alpha, std::move(pixels), {.mipmaps = true});
}

}  // namespace

const TexturePtr& SpriteTexture(ParticleSprite sprite) {
    // Sized by the last enumerator, so a sprite listed after `Heart` would need a new bound here.
    static std::array<TexturePtr, static_cast<std::size_t>(ParticleSprite::Heart) + 1> textures;
    TexturePtr& texture = textures[static_cast<std::size_t>(sprite)];
    if (!texture) texture = Draw(sprite);
    return texture;
}

}  // namespace qv
