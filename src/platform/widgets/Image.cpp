#include "platform/widgets/Image.h"

#include "platform/widgets/canvas/CanvasPainter.h"

namespace qv {
namespace {

// Where the slices meet along one axis, on the node and as shares of the sprite.
struct Cuts {
    std::array<float, 4> places;
    std::array<float, 4> shares;
};

Cuts CutAxis(float from, float to, Vec2 border, float scale, float spriteLength) {
    const Vec2 share = border / std::max(spriteLength, 1.f);
    return {{from, from + border[0] * scale, to - border[1] * scale, to}, {0, share[0], 1 - share[1], 1}};
}

}  // namespace

Image::Image(Sprite picture, Color tint) : sprite(std::move(picture)) {
    color = tint;
    takesPointer = true;
}

bool Image::IsSolid() const {
    const bool solidColor = color.a >= 1 && (!gradient || (gradient->top.a >= 1 && gradient->bottom.a >= 1));
    return solidColor && !additive && (opaque || (!sprite && !material)) && (sprite || !needsSprite);
}

bool Image::IsOpaque() const { return IsSolid() && !keepAspect && (fill == Fill::None || fillAmount >= 1); }

Rect Image::Area() const {
    const Rect rect = node().LocalRect();
    if (!keepAspect || !sprite) return rect;
    const Vec2 room = rect.Size() / sprite.size;
    const Vec2 half = sprite.size * std::min(room.x, room.y) / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledPart(const Rect& area) const {
    const Vec2 empty = area.Size() * (1 - Clamp01(fillAmount));
    Rect part = area;
    if (fill == Fill::FromLeft) part.max.x -= empty.x;
    if (fill == Fill::FromRight) part.min.x += empty.x;
    if (fill == Fill::FromBottom) part.max.y -= empty.y;
    if (fill == Fill::FromTop) part.min.y += empty.y;
    return part;
}

Color Image::ColorAt(float heightShare) const {
    return gradient ? color * Lerp(gradient->bottom, gradient->top, heightShare) : color;
}

void Image::Paint(CanvasPainter& painter) {
    const Rect area = Area();
    if (color.a <= 0 || area.IsEmpty() || (needsSprite && !sprite)) return;
    painter.Use({.texture = sprite.texture.get(), .material = material.get(), .opaque = IsSolid()}, additive);
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        PaintSector(painter, area);
    } else {
        PaintSlices(painter, area);
    }
}

// Without a border, only the middle slice has any area.
void Image::PaintSlices(CanvasPainter& painter, const Rect& area) const {
    const Vec2 across(border[0], border[2]), upwards(border[1], border[3]);
    const Vec2 room = area.Size() / glm::max(Vec2(across[0] + across[1], upwards[0] + upwards[1]), 0.001f);
    const float scale = std::min({borderScale, room.x, room.y});
    const Cuts xs = CutAxis(area.min.x, area.max.x, across, scale, sprite.size.x);
    const Cuts ys = CutAxis(area.min.y, area.max.y, upwards, scale, sprite.size.y);
    const Rect filled = FilledPart(area);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{{xs.places[column], ys.places[row]}, {xs.places[column + 1], ys.places[row + 1]}};
            const Rect part = slice.Intersection(filled);
            if (part.IsEmpty()) continue;
            const Rect shares{{xs.shares[column], ys.shares[row]}, {xs.shares[column + 1], ys.shares[row + 1]}};
            const auto uvAt = [&](Vec2 point) {
                const Vec2 share = shares.min + shares.Size() * (point - slice.min) / slice.Size();
                return glm::mix(sprite.uvMin, sprite.uvMax, share);
            };
            const auto colorAt = [&](float y) { return ColorAt(InverseLerp(area.min.y, area.max.y, y)); };
            painter.Quad(part, uvAt(part.min), uvAt(part.max), colorAt(part.min.y), colorAt(part.max.y));
        }
    }
}

// A fan from the centre to the rectangle's edge, an eighth of a turn at a time so that it reaches the corners.
void Image::PaintSector(CanvasPainter& painter, const Rect& area) const {
    const auto cornerAt = [&](Vec2 share) {
        return CanvasPainter::Corner{glm::mix(area.min, area.max, share), glm::mix(sprite.uvMin, sprite.uvMax, share),
                                     ColorAt(share.y)};
    };
    const auto edgeAt = [&](float turns) {
        const float angle = 2 * kPi * (fill == Fill::Clockwise ? turns : -turns);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return cornerAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float amount = Clamp01(fillAmount);
    for (int eighth = 0; eighth < amount * 8; ++eighth) {
        painter.Triangle(cornerAt(Vec2(0.5f)), edgeAt(eighth / 8.f), edgeAt(std::min((eighth + 1) / 8.f, amount)));
    }
}

}  // namespace qv
