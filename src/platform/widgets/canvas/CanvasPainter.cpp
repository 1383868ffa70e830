/*
 * Collects quads in canvas space and draws them in batches that share a brush and a clip. A quad
 * takes on the view, brush and text edge in force when it is added. Use and SetTextEdge read the
 * view, so SetView must come before them. Flush first reorders the batches to join as many as
 * overlaps allow, then uploads the vertices once, draws batch by batch and empties the lists for
 * the next frame.
 */
#include "platform/widgets/canvas/CanvasPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "platform/core/Screen.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/gl/Geometry.h"
#include "platform/graphics/gl/Program.h"
#include "platform/text/Font.h"

namespace qv {
namespace {

float PixelsPerCanvasUnit() { return Screen::GameView().width / Screen::kCanvasWidth; }

gl::Program& ProgramFor(const Brush& brush) {
    if (brush.material) return gl::Program::Get("canvas", brush.material->shader);
    return gl::Program::Get("canvas", brush.isText ? "canvasText" : brush.texture ? "canvasImage" : "canvasColor");
}

bool Apply(const Brush& brush) {
    gl::Program& program = ProgramFor(brush);
    // On false, Flush leaves out this batch and goes on with the next.
    if (!program.Use()) return false;
    program.Set("CanvasSize", Screen::CanvasSize());
    if (brush.material) brush.material->Apply(program);
    (brush.texture ? *brush.texture : *Texture::White()).Bind();
    (brush.opaque ? glDisable : glEnable)(GL_BLEND);
    return true;
}

void CutOffAt(const Rect& clip) {
    // The corners are rounded rather than the size, so clips that share an edge meet on the same
    // pixel.
    const glm::ivec2 topLeft = glm::round(Screen::ToPixel({clip.min.x, clip.max.y}));
    const glm::ivec2 bottomRight = glm::round(Screen::ToPixel({clip.max.x, clip.min.y}));
    const glm::ivec2 size = bottomRight - topLeft;
    // Pixels count down from the top here, but glScissor counts up from the bottom: in a window
    // 1080 high, a lower edge at 300 becomes 780.
    glScissor(topLeft.x, Screen::WindowSize().y - bottomRight.y, size.x, size.y);
}

bool SameKind(const auto& batch, const Brush& brush, const Rect& clip) {
    return batch.brush == brush && batch.clip.min == clip.min && batch.clip.max == clip.max;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Touching counts as overlapping, so shapes that share an edge keep their order.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

}  // namespace

void CanvasPainter::Use(const Brush& brush, bool additive) {
    brush_ = brush;
    // An opaque brush under a see-through tint needs blending after all.
    brush_.opaque = brush.opaque && view_.tint.a >= 1;
    additive_ = additive;
}

float CanvasPainter::PixelsPerUnit() const {
    // The mean length of the two axes, which a turn of the node does not alter.
    return PixelsPerCanvasUnit() * (glm::length(view_.right) + glm::length(view_.up)) / 2;
}

void CanvasPainter::SetTextEdge(float edge, float fontSize) {
    // The second value is twice the font's spread in screen pixels. Both go into the vertices of
    // later quads until the next call.
    edge_ = {edge, 2 * Font::kSpread * fontSize * PixelsPerUnit()};
}

// Premultiplied; with no alpha, the same blending adds.
std::array<std::uint8_t, 4> CanvasPainter::Pack(Color color) const {
    color = color * view_.tint;
    const float alpha = Clamp01(color.a);
    // Half-opaque red packs as (128, 0, 0, 128), or as (128, 0, 0, 0) when additive.
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(additive_ ? 0 : alpha)};
}

void CanvasPainter::Quad(const Rect& area, Vec2 uvMin, Vec2 uvMax, Color bottom, Color top) {
    if (area.IsEmpty()) return;
    Quad({Corner{area.min, uvMin, bottom}, Corner{{area.max.x, area.min.y}, {uvMax.x, uvMin.y}, bottom},
          Corner{area.max, uvMax, top}, Corner{{area.min.x, area.max.y}, {uvMin.x, uvMax.y}, top}});
}

void CanvasPainter::Quad(const std::array<Corner, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // Starts inside out, so that the corners set both ends: with a clip from 0 to 100 and corners
    // at 20 and 60, it goes from 100..0 to 20..60.
    Rect bounds{view_.clip.max, view_.clip.min};
    for (const Corner& corner : corners) {
        const Vec2 point = view_.origin + view_.right * corner.position.x + view_.up * corner.position.y;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        vertices_.push_back({point, corner.uv, Pack(corner.color), edge_});
    }
    // The vertices are in the list by now, so a quad out of sight takes them back. No index points
    // to them yet.
    if (bounds.Intersection(view_.clip).IsEmpty()) return vertices_.resize(first);
    if (brush_.texture && !brush_.isText) PrepareTexture(vertices_[first], vertices_[first + 2]);

    bounds = bounds.Intersection(view_.clip);
    Batch* last = batches_.empty() ? nullptr : &batches_.back();
    // Only the last batch is compared, which keeps the order of painting. Regroup looks for joins
    // further back.
    if (!last || !SameKind(*last, brush_, view_.clip)) {
        last = &batches_.emplace_back(Batch{brush_, view_.clip, indices_.size(), bounds});
    }
    last->bounds = {glm::min(last->bounds.min, bounds.min), glm::max(last->bounds.max, bounds.max)};
    // Two triangles that share the diagonal from corner 0 to 2. Triangle passes its last corner
    // twice, so its second one has no area.
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void CanvasPainter::PrepareTexture(const Vertex& corner, const Vertex& opposite) const {
    Texture& texture = *brush_.texture;
    const float texels = glm::length((opposite.uv - corner.uv) * Vec2(texture.width(), texture.height()));
    // The positions have been through the view already, so only the canvas's scale is applied.
    // PixelsPerUnit would count the view's scale twice. A picture 256 pixels square shown on 64
    // gives a ratio of 0.25.
    const float pixels = glm::length(opposite.position - corner.position) * PixelsPerCanvasUnit();
    if (texels > 0) texture.PrepareFor(pixels / texels);
}

// Shapes that do not overlap may be drawn in either order, and a draw costs the software renderer far more than the
// shapes in it. So each batch goes as early as the batches under it allow, and those that then share a brush and a
// clip are drawn as one: a pop-up of cards, icons and labels takes half the draws.
void CanvasPainter::Regroup() {
    const std::size_t count = batches_.size();
    std::vector<std::size_t> kind(count), level(count, 0), order(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Batch& batch = batches_[i];
        batches_[i].indexCount = (i + 1 < count ? batches_[i + 1].firstIndex : indices_.size()) - batch.firstIndex;
        // A batch's kind is the index of the first batch with the same brush and clip.
        kind[i] = i;
        for (std::size_t j = 0; j < i; ++j) {
            if (kind[i] == i && SameKind(batches_[j], batch.brush, batch.clip)) kind[i] = kind[j];
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (!Overlap(batches_[j].bounds, batch.bounds)) continue;
            // A batch goes one level above any earlier one of another kind that it overlaps, but
            // may share a level with its own kind. Take card, its label, a second card apart from
            // both, and that card's label: kinds and levels are both 0, 1, 0, 1, so the cards make
            // one draw and the labels another.
            level[i] = std::max(level[i], level[j] + (kind[j] != kind[i]));
        }
        order[i] = i;
    }
    // The sort must be stable: overlapping batches of one kind can share a level, and only their
    // old order says which is on top.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(level[a], kind[a]) < std::pair(level[b], kind[b]);
    });

    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    indices.reserve(indices_.size());
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = order[k];
        const bool joins = k > 0 && kind[order[k - 1]] == kind[i] && level[order[k - 1]] == level[i];
        // The bounds and the count are not kept up for joined batches. From here on, Flush needs
        // just the brush, the clip and the first index.
        if (!joins) batches.push_back({batches_[i].brush, batches_[i].clip, indices.size(), batches_[i].bounds});
        // Only indices move; the vertices stay where they are, so the indices remain valid.
        const auto from = indices_.begin() + static_cast<std::ptrdiff_t>(batches_[i].firstIndex);
        indices.insert(indices.end(), from, from + static_cast<std::ptrdiff_t>(batches_[i].indexCount));
    }
    indices_ = std::move(indices);
    batches_ = std::move(batches);
}

void CanvasPainter::Flush() {
    if (batches_.empty()) return;
    Regroup();
    // These must match the fields of Vertex in type and count.
    constexpr gl::Attribute kAttributes[] = {{gl::Attribute::Floats, 2, offsetof(Vertex, position)},
                                             {gl::Attribute::Floats, 2, offsetof(Vertex, uv)},
                                             {gl::Attribute::Bytes, 4, offsetof(Vertex, color)},
                                             {gl::Attribute::Floats, 2, offsetof(Vertex, edge)}};
    gl::Geometry geometry(kAttributes, sizeof(Vertex));
    geometry.Upload(std::as_bytes(std::span(vertices_)), indices_, true);

    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Batch& batch = batches_[i];
        const std::size_t end = i + 1 < batches_.size() ? batches_[i + 1].firstIndex : indices_.size();
        CutOffAt(batch.clip);
        if (Apply(batch.brush)) geometry.Draw(batch.firstIndex, end - batch.firstIndex);
    }
    glDisable(GL_SCISSOR_TEST);
    // The last brush may have been opaque and left blending off.
    glEnable(GL_BLEND);

    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

}  // namespace qv
