#include "platform/widgets/canvas/CanvasPainter.h"

#include <GLES3/gl3.h>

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
    if (!program.Use()) return false;
    program.Set("CanvasSize", Screen::CanvasSize());
    if (brush.material) brush.material->Apply(program);
    (brush.texture ? *brush.texture : *Texture::White()).Bind();
    (brush.opaque ? glDisable : glEnable)(GL_BLEND);
    return true;
}

void CutOffAt(const Rect& clip) {
    const glm::ivec2 topLeft = glm::round(Screen::ToPixel({clip.min.x, clip.max.y}));
    const glm::ivec2 bottomRight = glm::round(Screen::ToPixel({clip.max.x, clip.min.y}));
    const glm::ivec2 size = bottomRight - topLeft;
    glScissor(topLeft.x, Screen::WindowSize().y - bottomRight.y, size.x, size.y);
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

}  // namespace

void CanvasPainter::Use(const Brush& brush, bool additive) {
    brush_ = brush;
    brush_.opaque = brush.opaque && view_.tint.a >= 1;
    additive_ = additive;
}

float CanvasPainter::PixelsPerUnit() const {
    return PixelsPerCanvasUnit() * (glm::length(view_.right) + glm::length(view_.up)) / 2;
}

void CanvasPainter::SetTextEdge(float edge, float fontSize) {
    edge_ = {edge, 2 * Font::kSpread * fontSize * PixelsPerUnit()};
}

// Premultiplied; with no alpha, the same blending adds.
std::array<std::uint8_t, 4> CanvasPainter::Pack(Color color) const {
    color = color * view_.tint;
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(additive_ ? 0 : alpha)};
}

void CanvasPainter::Quad(const Rect& area, Vec2 uvMin, Vec2 uvMax, Color bottom, Color top) {
    if (area.IsEmpty()) return;
    Quad({Corner{area.min, uvMin, bottom}, Corner{{area.max.x, area.min.y}, {uvMax.x, uvMin.y}, bottom},
          Corner{area.max, uvMax, top}, Corner{{area.min.x, area.max.y}, {uvMin.x, uvMax.y}, top}});
}

void CanvasPainter::Quad(const std::array<Corner, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    Rect bounds{view_.clip.max, view_.clip.min};
    for (const Corner& corner : corners) {
        const Vec2 point = view_.origin + view_.right * corner.position.x + view_.up * corner.position.y;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        vertices_.push_back({point, corner.uv, Pack(corner.color), edge_});
    }
    if (bounds.Intersection(view_.clip).IsEmpty()) return vertices_.resize(first);
    if (brush_.texture && !brush_.isText) PrepareTexture(vertices_[first], vertices_[first + 2]);

    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->brush != brush_ || last->clip.min != view_.clip.min || last->clip.max != view_.clip.max) {
        batches_.push_back({brush_, view_.clip, indices_.size()});
    }
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void CanvasPainter::PrepareTexture(const Vertex& corner, const Vertex& opposite) const {
    Texture& texture = *brush_.texture;
    const float texels = glm::length((opposite.uv - corner.uv) * Vec2(texture.width(), texture.height()));
    const float pixels = glm::length(opposite.position - corner.position) * PixelsPerCanvasUnit();
    if (texels > 0) texture.PrepareFor(pixels / texels);
}

void CanvasPainter::Flush() {
    if (batches_.empty()) return;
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
    glEnable(GL_BLEND);

    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

}  // namespace qv
