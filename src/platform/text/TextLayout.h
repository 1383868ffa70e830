#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace qv {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    float size = 40;  // one em
    TextAlign align = TextAlign::Center;
    float wrapWidth = 0;  // lines break at spaces to stay within it; 0 breaks at '\n' only
    float lineSpacing = 1.3f;

    bool operator==(const TextFormat&) const = default;
};

// A text set in lines, centred on the origin with y up. Font::Quad turns each letter into something to draw.
struct TextLayout {
    struct Letter {
        char32_t code;
        Vec2 pen;
    };

    std::vector<Letter> letters;  // without the blanks
    Vec2 extent{0, 0};
    float size = 0;
    int lineCount = 0;

    static TextLayout Of(std::string_view utf8, const TextFormat& format);
    // As Of, at the largest size down to `minSize` at which the text stays inside `box`.
    static TextLayout Fitted(std::string_view utf8, TextFormat format, Vec2 box, float minSize);
};

}  // namespace qv
