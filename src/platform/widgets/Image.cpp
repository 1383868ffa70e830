/*
 * Paints a sprite or a plain colour into the node's rectangle. Paint finds the area, sets the
 * brush and takes one of three routes: a fan for the radial fills, slices around a middle that is
 * plain or empty, or slices over the whole area. The straight fills cut the quads short instead of
 * squeezing them, so the picture is revealed in place. IsSolid describes the painted part alone,
 * while IsOpaque also asks that it covers the whole rectangle.
 */
#include "platform/widgets/Image.h"

#include "platform/widgets/canvas/CanvasPainter.h"

namespace qv {
namespace {

// A smaller middle, in square units, is not worth a change of brush.
constexpr float kLeastMiddle = 20000;

// Where the slices meet along one axis, on the node and as shares of the sprite.
struct Cuts {
    std::array<float, 4> places;
    std::array<float, 4> shares;
};

// A border is ordered left, bottom, right, top, so `axis` and `axis + 2` are its low and high
// edges. With an area from 0 to 300, a sprite 100 wide, borders of 20 and a scale of 2, the places
// are 0, 40, 260, 300 and the shares 0, 0.2, 0.8, 1. The length is at least 1 so that an image
// without a sprite does not divide by zero.
Cuts CutAxis(int axis, const Rect& area, Vec4 scaledBorder, Vec4 border, Vec2 spriteSize) {
    const float from = area.min[axis], to = area.max[axis], length = std::max(spriteSize[axis], 1.f);
    return {{from, from + scaledBorder[axis], to - scaledBorder[axis + 2], to},
            {0, border[axis] / length, 1 - border[axis + 2] / length, 1}};
}

}  // namespace

Image::Image(Sprite picture, Color tint) : sprite(std::move(picture)) {
    color = tint;
    takesPointer = true;
}

bool Image::HasSolidColor() const {
    return color.a >= 1 && !additive && (!gradient || (gradient->top.a >= 1 && gradient->bottom.a >= 1));
}

bool Image::IsSolid() const {
    // A sprite or a material may have see-through parts, so either needs the `opaque` promise. An
    // image still waiting for its sprite paints nothing and is never solid.
    return HasSolidColor() && (opaque || (!sprite && !material)) && (sprite || !needsSprite);
}

bool Image::IsOpaque() const { return IsSolid() && !keepAspect && (fill == Fill::None || fillAmount >= 1); }

Rect Image::Area() const {
    const Rect rect = node().LocalRect();
    if (!keepAspect || !sprite) return rect;
    const Vec2 room = rect.Size() / sprite.size;
    // The tighter axis sets the scale: a 64 by 32 sprite in a 128 by 128 node has room for 2 and
    // 4, and becomes 128 by 64 in the middle.
    const Vec2 half = sprite.size * std::min(room.x, room.y) / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledPart(const Rect& area) const {
    // The size of the part to hide: 200 wide at 0.25 from the left moves the right edge in by 150.
    // Radial fills keep the whole area here.
    const Vec2 empty = area.Size() * (1 - Clamp01(fillAmount));
    Rect part = area;
    if (fill == Fill::FromLeft) part.max.x -= empty.x;
    if (fill == Fill::FromRight) part.min.x += empty.x;
    if (fill == Fill::FromBottom) part.max.y -= empty.y;
    if (fill == Fill::FromTop) part.min.y += empty.y;
    return part;
}

Color Image::ColorAt(const Rect& area, float y) const {
    // Measured over the whole area and not the filled part, so the gradient stays put while the
    // fill grows.
    return gradient ? color * Lerp(gradient->bottom, gradient->top, InverseLerp(area.min.y, area.max.y, y)) : color;
}

Vec4 Image::ScaledBorder(const Rect& area) const {
    // The room is the largest scale at which both opposite edges fit. Borders of 30 and 30 in a
    // height of 45 give 0.75, so each becomes 22.5. The lower limit avoids a division by zero when
    // there is no border.
    const Vec2 room = area.Size() / glm::max(Vec2(border[0] + border[2], border[1] + border[3]), 0.001f);
    return border * std::min({borderScale, room.x, room.y});
}

void Image::Paint(CanvasPainter& painter) {
    const Rect area = Area();
    if (color.a <= 0 || area.IsEmpty() || (needsSprite && !sprite)) return;
    painter.Use({.texture = sprite.texture.get(), .material = material.get(), .opaque = IsSolid()}, additive);
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        // A custom material must shade the whole picture, so it does not take this route, whose
        // middle is painted without it.
        PaintSector(painter, area);
    } else if (middle != Middle::Picture && !material && area.Size().x * area.Size().y > kLeastMiddle) {
        PaintAroundMiddle(painter, area);
    } else {
        PaintSlices(painter, area, area);
    }
}

void Image::PaintAroundMiddle(CanvasPainter& painter, const Rect& area) const {
    // Half the border, because that is where the promise made by `middle` begins.
    const Vec4 inset = ScaledBorder(area) / 2.f;
    const Vec2 low = area.min + Vec2(inset[0], inset[1]), high = area.max - Vec2(inset[2], inset[3]);
    // The four strips meet but do not overlap, so a translucent image is not blended twice. The
    // lower and upper ones take the full width, and the side ones fit between them.
    PaintSlices(painter, area, {area.min, {area.max.x, low.y}});
    PaintSlices(painter, area, {{area.min.x, high.y}, area.max});
    PaintSlices(painter, area, {{area.min.x, low.y}, {low.x, high.y}});
    PaintSlices(painter, area, {{high.x, low.y}, {area.max.x, high.y}});
    if (middle == Middle::Empty) return;

    const Rect plain = FilledPart(area).Intersection({low, high});
    // The brush changes only after the strips, which still need the sprite.
    painter.Use({.opaque = HasSolidColor()}, additive);
    painter.Quad(plain, {}, {}, ColorAt(area, plain.min.y), ColorAt(area, plain.max.y));
}

// Without a border, only the middle slice has any area.
void Image::PaintSlices(CanvasPainter& painter, const Rect& area, const Rect& within) const {
    const Cuts xs = CutAxis(0, area, ScaledBorder(area), border, sprite.size);
    const Cuts ys = CutAxis(1, area, ScaledBorder(area), border, sprite.size);
    const Rect filled = FilledPart(area).Intersection(within);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{{xs.places[column], ys.places[row]}, {xs.places[column + 1], ys.places[row + 1]}};
            const Rect part = slice.Intersection(filled);
            if (part.IsEmpty()) continue;
            const Rect shares{{xs.shares[column], ys.shares[row]}, {xs.shares[column + 1], ys.shares[row + 1]}};
            const auto uvAt = [&](Vec2 point) {
                // The texture follows the point's place in the whole slice, so a slice that is cut
                // short shows a piece of its picture. A slice without area never gets here, so its
                // size can be a divisor.
                const Vec2 share = shares.min + shares.Size() * (point - slice.min) / slice.Size();
                return glm::mix(sprite.uvMin, sprite.uvMax, share);
            };
            painter.Quad(part, uvAt(part.min), uvAt(part.max), ColorAt(area, part.min.y), ColorAt(area, part.max.y));
        }
    }
}

// A fan from the centre to the rectangle's edge, an eighth of a turn at a time so that it reaches the corners.
void Image::PaintSector(CanvasPainter& painter, const Rect& area) const {
    const auto cornerAt = [&](Vec2 share) {
        const Vec2 point = glm::mix(area.min, area.max, share);
        return CanvasPainter::Corner{point, glm::mix(sprite.uvMin, sprite.uvMax, share), ColorAt(area, point.y)};
    };
    // 0 turns is straight up, and a positive angle goes to the right.
    const auto edgeAt = [&](float turns) {
        const float angle = 2 * kPi * (fill == Fill::Clockwise ? turns : -turns);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the direction out to the edge of a square: an
        // eighth of a turn gives (1, 1), the top right corner.
        return cornerAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float amount = Clamp01(fillAmount);
    // An amount of 0.3 is 2.4 eighths, so three triangles are drawn and the last one stops at 0.3.
    // An amount of 0 draws none.
    for (int eighth = 0; eighth < amount * 8; ++eighth) {
        painter.Triangle(cornerAt(Vec2(0.5f)), edgeAt(eighth / 8.f), edgeAt(std::min((eighth + 1) / 8.f, amount)));
    }
}

}  // namespace qv
