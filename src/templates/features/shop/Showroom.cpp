/*
 * Builds a podium out of meshes for a model view's stage, and the flat canvas light that lies
 * behind such a view.
 */
#include "templates/features/shop/Showroom.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/mesh/MeshBuilder.h"
#include "platform/graphics/particles/ParticleSprite.h"
#include "templates/kit/Kit.h"

namespace qv::Showroom {

// Everything is modelled at a radius of 1 with the upper face at height 0, so one position and one
// uniform scale put that face exactly at `top`.
Node& Podium(Node& stage, float top, float radius) {
    constexpr int kLamps = 16;
    MeshBuilder podium(48);
    podium.Cylinder(1, 0.1f, 0.04f).At(0, -0.05f, 0).Colored(Color::Hex(0x5fe0ff));
    podium.Ring(0.8f, 0.84f).Turned(90, 0, 0).At(0, 0.002f, 0).Glowing(0.6f);
    podium.Cylinder(0.96f, 0.18f, 0.04f).At(0, -0.16f, 0).Colored(Color::Hex(0x1f8fe0));
    // Set after the big shapes, so that only the small lamps get the coarser detail.
    podium.detail = 8;
    for (int i = 0; i < kLamps; ++i) {
        // The 16 lamps stand 22.5 degrees apart on the lower tier's side.
        const Vec3 at = FromEuler({0, 360.f * i / kLamps, 0}) * Vec3(0.955f, -0.165f, 0);
        podium.Sphere(0.034f).At(at).Colored(Color::Hex(0xffe27a)).Glowing(1);
    }

    Node& node = stage.AddChild("Podium").SetLocalPosition({0, top, 0}).SetLocalScale(radius);
    Node& drum = AddMesh(node, "Drum", podium.Build(), Material::Toon()).node();
    drum.Add<Animator>().AddState("Turn", 24).Euler(drum, {{0, {}}, {24, {0, 360, 0}, Ease::Linear}}).Looping();
    const auto shade = Material::Unlit(kit::kInk.WithAlpha(0.7f), Blend::Alpha, SpriteTexture(ParticleSprite::Glow));
    // A child of the podium and not of the drum, so it does not turn.
    AddMesh(node, "Shadow", Mesh::Quad(), shade, {0, 0.01f, 0}).node().SetLocalEuler({90, 0, 0}).SetLocalScale(1.6f);
    return node;
}

void Spotlight(Node& parent, Vec2 at, float size) {
    kit::Rays(parent, Color::White(0.3f), at, size * 1.2f);
    kit::Glow(parent, Color::Hex(0xffb0ea, 0.6f), at, size);
    kit::Sparkles(parent, at, {size * 0.85f, size * 0.6f});
}

}  // namespace qv::Showroom
