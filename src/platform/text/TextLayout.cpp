/*
 * Turns UTF-8 text into pen positions for its visible letters, centred on the origin. The text is
 * decoded, broken into lines and measured, and then each line is walked from its aligned start,
 * one advance per code. Fitted repeats that whole pass at smaller sizes until the result is inside
 * the box. Lines are views into the decoded string, so they must not outlive it.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

#include "platform/text/Font.h"
#include "platform/text/Utf8.h"

namespace qv {
namespace {

constexpr float kShrinkStep = 0.95f;
// Slack for rounding, so that text which fits exactly is neither wrapped nor shrunk.
constexpr float kTolerance = 0.01f;

struct Line {
    std::u32string_view codes;
    float width;
};

float WidthOf(std::u32string_view codes, float size) {
    float ems = 0;
    for (char32_t code : codes) ems += Font::Advance(code);
    return ems * size;
}

// The length of the paragraph's first line. A word is never split: one that is too long stands alone.
size_t FirstLineLength(std::u32string_view paragraph, const TextFormat& format) {
    if (format.wrapWidth <= 0) return paragraph.size();
    size_t lastSpace = 0;
    float width = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        // 0 stands for no space yet, so a space at the very start is never a break. The space is
        // noted before the width is tested, so a word that is too long ends at the space after it.
        if (paragraph[i] == U' ') lastSpace = i;
        width += Font::Advance(paragraph[i]) * format.size;
        if (width > format.wrapWidth + kTolerance && lastSpace > 0) return lastSpace;
    }
    return paragraph.size();
}

std::vector<Line> BreakLines(std::u32string_view text, const TextFormat& format) {
    std::vector<Line> lines;
    while (true) {
        const auto line = text.substr(0, FirstLineLength(text.substr(0, text.find(U'\n')), format));
        lines.push_back({line, WidthOf(line, format.size)});
        if (line.size() == text.size()) return lines;
        // Drops the line and the one space or '\n' that ended it: "ab cd" broken at 2 goes on with
        // "cd". Empty text still gives one empty line, so the list always has a widest line.
        text.remove_prefix(line.size() + 1);
    }
}

float LineStart(TextAlign align, float lineWidth, float blockWidth) {
    if (align == TextAlign::Left) return -blockWidth / 2;
    return align == TextAlign::Right ? blockWidth / 2 - lineWidth : -lineWidth / 2;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view utf8, const TextFormat& format) {
    const std::u32string codes = Utf8::Decode(utf8);
    const std::vector<Line> lines = BreakLines(codes, format);
    const float lineStep = format.size * format.lineSpacing;

    TextLayout layout;
    layout.size = format.size;
    layout.lineCount = static_cast<int>(lines.size());
    // The first line is one em high and each further line adds a step: 3 lines at size 40 and
    // spacing 1.3 give 40 + 2 * 52 = 144.
    layout.extent = {std::ranges::max(lines, {}, &Line::width).width, format.size + lineStep * (layout.lineCount - 1)};

    // Capitals and digits stand in the middle of their line, which is what looks centred on a button.
    float baseline = layout.extent.y / 2 - format.size * (1 + Font::kCapHeight) / 2;
    for (const Line& line : lines) {
        float x = LineStart(format.align, line.width, layout.extent.x);
        for (char32_t code : line.codes) {
            // Blanks get no letter but still move the pen.
            if (code > U' ') layout.letters.push_back({code, {x, baseline}});
            x += Font::Advance(code) * format.size;
        }
        baseline -= lineStep;
    }
    return layout;
}

TextLayout TextLayout::Fitted(std::string_view utf8, TextFormat format, Vec2 box, float minSize) {
    while (true) {
        TextLayout layout = Of(utf8, format);
        const bool fits = layout.extent.x <= box.x + kTolerance && layout.extent.y <= box.y + kTolerance;
        // At the least size the layout is returned even if it does not fit, which ends the loop.
        if (fits || format.size <= std::max(minSize, 1.0f)) return layout;
        // Wrapped text breaks anew at each size; other text shrinks in proportion.
        const float factor =
            format.wrapWidth > 0
                ? kShrinkStep
                : std::min({box.x / std::max(layout.extent.x, kTolerance), box.y / layout.extent.y, 0.999f});
        format.size = std::max({format.size * factor, minSize, 1.0f});
    }
}

}  // namespace qv
