#pragma once

#include <memory>
#include <optional>

#include "platform/core/Math.h"

namespace qv {

class Texture;

// Where one letter is drawn, and its picture in the font's atlas. `uvMin` belongs to the corner `min`.
struct GlyphQuad {
    Vec2 min, max;
    Vec2 uvMin, uvMax;
};

// The game's typeface. Lengths are in ems unless a size is given. Measuring needs no drawing context.
namespace Font {

// The atlas holds distances to the letters' edges, which keeps text crisp at any size and gives round outlines for
// free: 0.5 is on the edge, 1 is kSpread inside it and 0 is kSpread outside.
constexpr float kSpread = 12.0f / 56;
constexpr float kMaxOutline = 0.18f;
constexpr float kCapHeight = 0.78f;

// The atlas value that lies `outline` ems outside a letter's edge.
constexpr float EdgeAt(float outline) { return 0.5f - 0.5f * outline / kSpread; }

bool Has(char32_t code);
float Advance(char32_t code);

// The quad of a letter whose baseline starts at `pen`, with room for an outline of `reach` ems; none for a blank.
// A letter enters the atlas when it is first asked for.
std::optional<GlyphQuad> Quad(char32_t code, Vec2 pen, float size, float reach = kSpread);
const std::shared_ptr<Texture>& Atlas();

}  // namespace Font
}  // namespace qv
