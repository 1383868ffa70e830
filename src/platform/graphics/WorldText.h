#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/text/TextLayout.h"

namespace qv {

// Outlined text that stands in the world, centred on its node and facing -z.
class WorldText : public Drawable {
public:
    WorldText();

    std::string text;
    // One em, in world units.
    float size = 1;
    // Longer text shrinks to this width; 0 leaves it free.
    float maxWidth = 0;
    TextAlign align = TextAlign::Center;
    Color color{1, 1, 1, 1};
    Color outlineColor = Color::Hex(0x2b1552);
    // In ems, up to `Font::kMaxOutline`.
    float outline = 0.12f;

    void Submit(DrawList& list) override;
};

}  // namespace qv
