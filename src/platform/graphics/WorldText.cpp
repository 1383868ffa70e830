#include "platform/graphics/WorldText.h"

#include "platform/graphics/render/DrawList.h"
#include "platform/scene/Node.h"
#include "platform/text/Font.h"

namespace qv {

namespace {

// Room beyond the outline for its smoothed edge, in ems.
constexpr float kFringe = 0.03f;
// Letters are thickened by this much, to stand out against a moving world.
constexpr float kWeight = 0.022f;

void AddLayer(Mesh& mesh, const TextLayout& layout, float scale, float outline, const Color& color) {
    Vertex style{.glow = Font::EdgeAt(outline)};
    style.SetColor(color);
    for (const TextLayout::Letter& letter : layout.letters) {
        const auto quad = Font::Quad(letter.code, letter.pen, layout.size, outline + kFringe);
        if (!quad) continue;
        const auto corner = [&](float x, float y) {
            Vertex vertex = style;
            vertex.position = Vec3(glm::mix(quad->min, quad->max, Vec2(x, y)) * scale, 0);
            vertex.uv = glm::mix(quad->uvMin, quad->uvMax, Vec2(x, y));
            return vertex;
        };
        mesh.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
}

}  // namespace

WorldText::WorldText() {
    material = Material::Make("worldText", Blend::Alpha);
    material->doubleSided = true;
    // Over the sparks and halos around it.
    material->order = 10;
    material->SetTexture("Atlas", Font::Atlas());
}

void WorldText::Submit(DrawList& list) {
    const TextLayout layout = TextLayout::Of(text, {.align = align});
    float scale = size / layout.size;
    if (maxWidth > 0 && layout.extent.x * scale > maxWidth) scale = maxWidth / layout.extent.x;

    Mesh& mesh = list.Scratch();
    // All outlines first, or each would bite into the letter before it.
    if (outline > 0) {
        AddLayer(mesh, layout, scale, std::min(outline, Font::kMaxOutline), outlineColor * Color::White(color.a));
    }
    AddLayer(mesh, layout, scale, kWeight, color);
    mesh.Changed();
    list.Add(mesh, *material, node().WorldMatrix());
}

}  // namespace qv
