/*
 * Sets a text in its node's rectangle and paints it as one quad per letter, in up to three layers:
 * shadow, outline, face. The layout is kept between frames and set anew only when the text or a
 * setting that it depends on differs. Origin and PaintLetters read the kept layout directly, so
 * Paint calls Layout before them. A label with a width to fit also resizes its node in the late
 * frame after its text changes.
 */
#include "platform/widgets/Label.h"

#include "platform/text/Font.h"
#include "platform/widgets/canvas/CanvasPainter.h"

namespace qv {
namespace {

constexpr float kUnlimited = 1e6f;
// The typeface's boldest cut is still light for a game, so every letter is thickened by this many ems.
constexpr float kExtraWeight = 0.016f;

}  // namespace

float Label::PreferredWidth() const { return TextLayout::Of(text, {.size = size}).extent.x + 2 * outline; }

// The outline comes off both sides of the width, so a node 300 wide with an outline of 4 leaves a
// box of 292. Without shrink, the least size equals the full size, which leaves no range to shrink
// in.
Label::Setting Label::CurrentSetting() const {
    const Vec2 room = node().Size();
    const Vec2 box(room.x > 0 ? room.x - 2 * outline : kUnlimited, room.y > 0 ? room.y : kUnlimited);
    return {{size, align, wrap ? box.x : 0, lineSpacing}, box, shrink ? minSize : size};
}

const TextLayout& Label::Layout() const {
    const Setting setting = CurrentSetting();
    if (text != laidText_ || setting != laidSetting_) {
        laidText_ = text;
        laidSetting_ = setting;
        layout_ = TextLayout::Fitted(text, setting.format, setting.box, setting.minSize);
    }
    return layout_;
}

void Label::OnEnable() {
    if (fitWidth > 0) Wake(Phase::LateFrame);
}

void Label::OnLateFrame() {
    if (fitWidth <= 0) return Sleep(Phase::LateFrame);
    // fittedText_ starts without a value, which differs even from an empty text, so the first late
    // frame fits in either case.
    if (text == fittedText_) return;
    fittedText_ = text;
    node().SetSize({std::min(PreferredWidth(), fitWidth), node().Size().y});
}

// Where the layout's centre lies in the node.
Vec2 Label::Origin() const {
    // Slack is half the free room, less the outline at the sides. With 300 of room, a text 200
    // wide and an outline of 4 it is 46: aligned left, the text starts 4 inside the edge, just
    // where its outline fits.
    const Rect rect = node().LocalRect();
    const Vec2 slack = (rect.Size() - layout_.extent) / 2.f - Vec2(outline, 0);
    const Vec2 side((align == TextAlign::Right) - (align == TextAlign::Left),
                    (vertical == Vertical::Top) - (vertical == Vertical::Bottom));
    return rect.Center() + side * slack;
}

void Label::Paint(CanvasPainter& painter) {
    // The check of size also guards the divisions by it below.
    if (color.a <= 0 || size <= 0 || Layout().letters.empty()) return;
    painter.Use({.texture = Font::Atlas().get(), .isText = true});
    const Vec2 origin = Origin();
    // Shadow and outline shrink with the text: set at 20 instead of 40, a shadow of (4, -4) moves
    // by (2, -2).
    const Vec2 drop = shadow * layout_.size / size;
    const Color fade = Color::White(color.a);
    const auto paintBacking = [&](Vec2 offset, float width, Color tint) {
        PaintLetters(painter, origin + offset, std::min(kExtraWeight + width / size, Font::kMaxOutline), tint * fade,
                     tint * fade);
    };

    // Layer by layer, so that no letter's outline runs over its neighbour.
    if (outline > 0 && shadowColor == outlineColor && glm::length(shadow) <= outline / 2) {
        // One wider outline, off centre, passes for both and saves a layer.
        paintBacking(drop / 2.f, outline + glm::length(shadow) / 4, outlineColor);
    } else {
        if (shadow != Vec2(0)) paintBacking(drop, outline, shadowColor);
        if (outline > 0) paintBacking({0, 0}, outline, outlineColor);
    }
    PaintLetters(painter, origin, kExtraWeight, color, bottomColor ? *bottomColor * fade : color);
}

void Label::PaintLetters(CanvasPainter& painter, Vec2 origin, float thickening, Color top, Color bottom) const {
    const float em = layout_.size;
    const float onePixel = 1 / (em * painter.PixelsPerUnit());
    painter.SetTextEdge(Font::EdgeAt(thickening), em);
    for (const TextLayout::Letter& letter : layout_.letters) {
        const Vec2 pen = origin + letter.pen;
        const std::optional<GlyphQuad> quad = Font::Quad(letter.code, pen, em, thickening + onePixel);
        if (!quad) continue;
        // The blend is measured from the pen and the height of a capital, not from the quad, so
        // tall and short letters share one gradient.
        const auto colorAt = [&](float y) { return Lerp(bottom, top, (y - pen.y) / (Font::kCapHeight * em)); };
        painter.Quad({quad->min, quad->max}, quad->uvMin, quad->uvMax, colorAt(quad->min.y), colorAt(quad->max.y));
    }
}

}  // namespace qv
