#pragma once

#include <optional>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/Sprite.h"

namespace qv {

// Shows a sprite in its node's rectangle, or fills the rectangle with its colour if it has none. Unlike other graphics
// it takes the pointer unless told not to.
class Image : public Graphic {
public:
    // Where a partly shown image grows from. The radial fills start at the top.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    explicit Image(Sprite picture = {}, Color tint = {});
    explicit Image(Color plain) : Image({}, plain) {}

    Sprite sprite;
    // With no sprite, shows nothing rather than a plain rectangle: for a picture that is still to be loaded.
    bool needsSprite = false;
    bool keepAspect = false;

    // Nine-slice: the left, bottom, right and top edges that do not stretch, in the sprite's pixels, and the canvas
    // units to one such pixel. Edges that do not fit shrink together, so a pill stays a pill.
    Vec4 border{0};
    float borderScale = 1;
    // A promise about the sprite from half its border inwards. Plain colour is drawn much faster than a picture.
    enum class Middle { Picture, White, Empty };
    Middle middle = Middle::Picture;

    Fill fill = Fill::None;
    float fillAmount = 1;

    // Multiplies the colour: `top` along the top edge, blending to `bottom`.
    struct Gradient {
        Color top, bottom;
    };
    std::optional<Gradient> gradient;
    bool additive = false;
    // A promise that the sprite has no transparency: it draws faster, and what it covers is skipped.
    bool opaque = false;

    // Gives the node the sprite's own size.
    void SetNativeSize() { node().SetSize(sprite.size); }

    void Paint(CanvasPainter& painter) override;
    bool IsOpaque() const override;

private:
    bool HasSolidColor() const;
    bool IsSolid() const;
    Rect Area() const;
    Rect FilledPart(const Rect& area) const;
    Color ColorAt(const Rect& area, float y) const;
    Vec4 ScaledBorder(const Rect& area) const;
    void PaintSlices(CanvasPainter& painter, const Rect& area, const Rect& within) const;
    void PaintAroundMiddle(CanvasPainter& painter, const Rect& area) const;
    void PaintSector(CanvasPainter& painter, const Rect& area) const;
};

}  // namespace qv
