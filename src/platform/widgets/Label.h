#pragma once

#include <optional>
#include <string>

#include "platform/text/TextLayout.h"
#include "platform/widgets/Graphic.h"

namespace qv {

// Shows a text in its node's rectangle. Every field can be changed at any time.
class Label : public Graphic {
public:
    enum class Vertical { Top, Middle, Bottom };

    explicit Label(std::string content = {}, float fontSize = 40) : text(std::move(content)), size(fontSize) {}

    std::string text;
    float size;
    TextAlign align = TextAlign::Center;
    Vertical vertical = Vertical::Middle;
    bool wrap = false;
    float lineSpacing = 1.3f;

    // A text that would not fit shrinks, down to minSize. A side of the rectangle that is 0 sets no limit.
    bool shrink = true;
    float minSize = 16;
    // If above 0 when the label is enabled, the node keeps as wide as the text, up to this: for a label in a row.
    float fitWidth = 0;

    // In canvas units at full size. An outline can be up to 0.18 of the size.
    float outline = 0;
    Color outlineColor = Color::Black();
    // The shadow is the outlined text again, moved by this much; there is none at (0, 0).
    Vec2 shadow{0, 0};
    Color shadowColor = Color::Black(0.4f);
    // Makes the letters blend from `color` at their top to this at their foot.
    std::optional<Color> bottomColor;

    // The width of the text on unbroken lines at full size, with its outline.
    float PreferredWidth() const;
    // The text as it is set in the rectangle now.
    const TextLayout& Layout() const;

    void OnEnable() override;
    void OnLateFrame() override;
    void Paint(CanvasPainter& painter) override;

private:
    // All that a layout depends on besides the text.
    struct Setting {
        TextFormat format;
        Vec2 box;
        float minSize = 0;
        bool operator==(const Setting&) const = default;
    };

    Setting CurrentSetting() const;
    Vec2 Origin() const;
    void PaintLetters(CanvasPainter& painter, Vec2 origin, float thickening, Color top, Color bottom) const;

    std::optional<std::string> fittedText_;
    mutable std::string laidText_;
    mutable Setting laidSetting_;
    mutable TextLayout layout_;
};

}  // namespace qv
