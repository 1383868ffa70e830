/*
 * Lays out scenery in two ways: props and tiles that move past on a Conveyor, and a distant
 * picture that does not. AddAvenue and AddFlatLayer each create a conveyor, set its range, and
 * give it pieces that already have their place and scale. The Draw functions only add shapes to a
 * MeshBuilder, which AddDistantView or AddFlatLayer then turns into a mesh.
 */
#include "templates/scenes/Landscape.h"

#include "platform/graphics/MeshRenderer.h"
#include "templates/scenes/Conveyor.h"

namespace qv::Landscape {
namespace {

constexpr float kAvenueEnd = 190;
constexpr float kViewHalfWidth = 150;

MaterialPtr PropMaterial() {
    MaterialPtr material = Material::Toon();
    material->SetFloat("Rim", 0.35f).SetFloat("Gloss", 0.1f);
    return material;
}

}  // namespace

void AddAvenue(Node& landscape, const Avenue& avenue) {
    // The seed counts the children already there, so avenues of equal length differ, and
    // reordering the calls changes the layout.
    RandomStream random(avenue.count + 31 * landscape.Children().size());
    const auto any = [&](Between range) { return random.Float(range.min, range.max); };
    const MaterialPtr material = PropMaterial();

    auto& conveyor = landscape.AddChild("Avenue").Add<Conveyor>();
    conveyor.far = kAvenueEnd;
    conveyor.growOver = 45;
    for (int i = 0; i < 2 * avenue.count; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        // Every prop has its own slot of depth and shifts by up to 0.6 of it. With a count of 8 a
        // slot is 11.875, and the last prop lies at 185.25 at most, short of the end at 190.
        const Vec3 at{side * any(avenue.aside), any(avenue.height),
                      (i + any({0, 0.6f})) * kAvenueEnd / 2 / avenue.count};
        // The right side starts half a list further on, so facing props differ when there are
        // several meshes: with five, the first pair takes 0 and 2. The list must not be empty.
        const MeshPtr& mesh = avenue.meshes[(i / 2 + i % 2 * (avenue.meshes.size() / 2)) % avenue.meshes.size()];
        Node& prop = AddMesh(conveyor.node(), "Prop", mesh, material, at).node();
        // The negative x scale mirrors props on the left, so their -x side faces the track as
        // well. Carry records the scale, so it has to be set before.
        conveyor.Carry(prop.SetLocalScale(Vec3(side, 1, 1) * any(avenue.scale)));
    }
}

void AddDistantView(Node& landscape, const MeshBuilder& view) {
    const MaterialPtr material = Material::Unlit();
    material->SetFloat("Fog", 0);
    AddMesh(landscape, "DistantView", view.Build(), material);
}

void DrawSun(MeshBuilder& view, const Palette& palette) {
    // The builder keeps this detail afterwards, so a caller that goes on drawing sets its own.
    view.detail = 56;
    view.Disc(kSunRadius).At(kSun).Gradient(palette.sunBottom, palette.sunTop).Glowing(0.4f);
}

void DrawRidge(MeshBuilder& view, int layer, Color top, Color foot, const std::function<float(float)>& height) {
    constexpr float kStep = 1.5f;
    Mesh ridge;
    const auto corner = [](float x, float y) { return Vertex{.position = {x, y, 0}}; };
    for (float x = -kViewHalfWidth; x < kViewHalfWidth; x += kStep) {
        const float next = x + kStep;
        // Heights are asked for twice at each shared edge, so the function must give the same
        // answer for the same x, or the skyline tears.
        ridge.AddQuad({corner(x, -1), corner(x, height(x)), corner(next, height(next)), corner(next, -1)});
    }
    view.Add(ridge).At(0, 0, kHorizon - 8.f * layer).Gradient(foot, top);
}

void DrawCloud(MeshBuilder& view, Vec3 at, float width, Color top, Color base) {
    constexpr Vec2 kPuffs[] = {{-0.38f, 0.12f}, {-0.17f, 0.2f}, {0.08f, 0.26f}, {0.33f, 0.16f}};  // x and radius
    constexpr int kSteps = 40;
    std::vector<Vec2> outline;
    for (int i = 0; i <= kSteps; ++i) {
        // The cosine packs the samples closer together towards both ends of the cloud.
        const float x = -0.5f * std::cos(kPi * i / kSteps);
        float y = 0.005f;
        for (const Vec2& puff : kPuffs) {
            // Takes the highest circle above x; the inner max gives 0 outside a circle instead of
            // the root of a negative number. At x = 0.08 only the third puff counts, with 0.26, or
            // 7.8 for a width of 30.
            y = std::max(y, std::sqrt(std::max(0.f, puff.y * puff.y - (x - puff.x) * (x - puff.x))));
        }
        outline.push_back(Vec2(x, y) * width);
    }
    // The top ran from left to right, so the base is added right to left to close the outline
    // without crossing it.
    outline.insert(outline.end(), {{0.46f * width, -0.03f * width}, {-0.46f * width, -0.03f * width}});
    view.Polygon(outline).At(at).Gradient(base, top);
}

MeshPtr Puff(Color base, Color top) {
    MeshBuilder puff(12);
    const auto shade = [=](Vec3 at) { return Lerp(base, top, InverseLerp(-0.3f, 0.6f, at.y)); };
    puff.Sphere(0.62f).At(0, 0.1f, 0.1f).Painted(shade);
    puff.Sphere(0.45f).At(-0.62f, 0, -0.05f).Painted(shade);
    puff.Sphere(0.4f).At(0.62f, -0.03f, -0.1f).Painted(shade);
    return puff.Build();
}

void AddFlatLayer(Node& flat, const MeshBuilder& layer, float pace) {
    auto& conveyor = flat.AddChild("Layer").SetLocalPosition({0, 0, 20 * (1 - pace)}).Add<Conveyor>();
    conveyor.axis = 1;
    conveyor.near = -kFlatPeriod;
    conveyor.far = kFlatPeriod;
    conveyor.pace = pace;
    const MeshPtr mesh = layer.Build();
    const MaterialPtr material = PropMaterial();
    // Two tiles of 20 fill the conveyor's span of 40. Wherever they stand, they cover -10 to 10
    // between them, and a tile jumps back only while outside that stretch.
    for (float y : {0.f, kFlatPeriod})
        conveyor.Carry(AddMesh(conveyor.node(), "Tile", mesh, material, {0, y, 0}).node());
}

void AddFlatDrift(Node& flat, ParticleSprite sprite, Color color, Between size) {
    // The half turn points the emitter down.
    auto& drift = flat.AddChild("Drift").SetLocalEuler({0, 0, 180}).Add<ParticleSystem>();
    drift.Configure({.rate = 14,
                     .loop = true,
                     .prewarm = true,
                     .shape = EmitterShape::Box,
                     .spread = 4,
                     .boxSize = {7, 18, 0},
                     .lifetime = {1.5f, 2.5f},
                     .speed = {1.5f, 4},
                     .size = size,
                     .colorOverLife = {Color::White(0), Color::White(), Color::White(), Color::White(0)},
                     .startColor = color,
                     .sprite = sprite});
}

}  // namespace qv::Landscape
