#include "platform/widgets/Label.h"

#include "platform/text/Font.h"
#include "platform/widgets/canvas/CanvasPainter.h"

namespace qv {
namespace {

constexpr float kUnlimited = 1e6f;

}  // namespace

float Label::PreferredWidth() const { return TextLayout::Of(text, {.size = size}).extent.x + 2 * outline; }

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
    if (text == fittedText_) return;
    fittedText_ = text;
    node().SetSize({std::min(PreferredWidth(), fitWidth), node().Size().y});
}

// Where the layout's centre lies in the node.
Vec2 Label::Origin() const {
    const Rect rect = node().LocalRect();
    const Vec2 slack = (rect.Size() - layout_.extent) / 2.f - Vec2(outline, 0);
    const Vec2 side((align == TextAlign::Right) - (align == TextAlign::Left),
                    (vertical == Vertical::Top) - (vertical == Vertical::Bottom));
    return rect.Center() + side * slack;
}

void Label::Paint(CanvasPainter& painter) {
    if (color.a <= 0 || size <= 0 || Layout().letters.empty()) return;
    painter.Use({.texture = Font::Atlas().get(), .isText = true});
    const Vec2 origin = Origin();
    const float thickening = std::min(outline / size, Font::kMaxOutline);
    const Color fade = Color::White(color.a);

    // Layer by layer, so that no letter's outline runs over its neighbour.
    if (shadow != Vec2(0)) {
        PaintLetters(painter, origin + shadow * layout_.size / size, thickening, shadowColor * fade,
                     shadowColor * fade);
    }
    if (outline > 0) PaintLetters(painter, origin, thickening, outlineColor * fade, outlineColor * fade);
    PaintLetters(painter, origin, 0, color, bottomColor ? *bottomColor * fade : color);
}

void Label::PaintLetters(CanvasPainter& painter, Vec2 origin, float thickening, Color top, Color bottom) const {
    const float em = layout_.size;
    const float onePixel = 1 / (em * painter.PixelsPerUnit());
    painter.SetTextEdge(Font::EdgeAt(thickening), em);
    for (const TextLayout::Letter& letter : layout_.letters) {
        const Vec2 pen = origin + letter.pen;
        const std::optional<GlyphQuad> quad = Font::Quad(letter.code, pen, em, thickening + onePixel);
        if (!quad) continue;
        const auto colorAt = [&](float y) { return Lerp(bottom, top, (y - pen.y) / (Font::kCapHeight * em)); };
        painter.Quad({quad->min, quad->max}, quad->uvMin, quad->uvMax, colorAt(quad->min.y), colorAt(quad->max.y));
    }
}

}  // namespace qv
