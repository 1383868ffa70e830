/*
 * Builds the meshes and materials that the track elements wear. The constructor calls BuildTheme
 * for each of the place's two palettes, and BuildTheme has BuildPad stack a slab, an inset face
 * and the marks, with a separate flash mesh, for each kind of pad. The flat parts get their height
 * from Lay, which settles what covers what. The coin, stand, bar and hoop do not depend on a
 * palette and are made a single time.
 */
#include "templates/track/TrackLook.h"

#include "platform/graphics/particles/ParticleSprite.h"
#include "run/level/TrackMetrics.h"
#include "templates/track/Emblems.h"

namespace qv {
namespace {

using namespace TrackMetrics;

constexpr float kCorner = 0.34f;
// Sets both the width of the bar's mesh and the HalfWidth that its material is given, so the two
// agree.
constexpr float kBarHalfWidth = 0.72f;
constexpr Color kDeep = Color::Hex(0xe8860f), kGold = Color::Hex(0xffc83e), kPale = Color::Hex(0xffeb96);
constexpr Color kPearl = Color::Hex(0xdcd0ff), kPearlSide = Color::Hex(0x7c5fdc);

Color Paler(Color color, float share) { return Lerp(color, Color::White(), share); }

// Lays a flat shape on a pad's top. Higher layers cover lower ones.
Solid& Lay(Solid& shape, int layer, float x = 0, float z = 0) {
    // The turn tips an upright shape level. Layers are 0.006 apart, so layer 3 lies at 0.018;
    // faces at one height would flicker against each other.
    return shape.Turned(90, 0, 0).At(x, 0.006f * layer, z);
}

Solid& AddRoundedFace(MeshBuilder& mesh, Vec2 size, float corner) {
    std::vector<Vec2> outline;
    // Quarters 0 and 3 lie at +x, 0 and 1 at +y, so the outline runs counter-clockwise with 5
    // points to a corner. For a size of 2 by 1 and a corner of 0.25, the first centre is (0.75,
    // 0.25) and its points go from (1, 0.25) to (0.75, 0.5). A corner above half the shorter side
    // would make the outline cross itself.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 centre = (size / 2.f - corner) * Vec2(quarter % 3 == 0 ? 1 : -1, quarter < 2 ? 1 : -1);
        for (int step = 0; step <= 4; ++step) {
            const float angle = kPi / 2 * (quarter + step / 4.f);
            outline.push_back(centre + corner * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return mesh.Polygon(outline);
}

// The marks that tell the kinds of pad apart. The Perfect zone is always white.
void AddMarks(MeshBuilder& mesh, PadKind kind, const Shape& shape, Color ink) {
    const auto emblem = [&](const Mesh& sign, float size, float x, Color color) -> Solid& {
        return Lay(mesh.Add(sign), 3, x).Scaled(Vec3(size)).Colored(color).Glowing(0.25f);
    };
    // Half the width of the zone: the disc takes it as its radius, the strip doubles it. A kind
    // that would get a strip goes without one when the range is 0.
    const float zone = shape.perfectRange;
    mesh.detail = 24;
    if (kind == PadKind::Plain || kind == PadKind::Accent || kind == PadKind::Hold) {
        Lay(mesh.Disc(zone), 2).Glowing(0.35f);
    } else if (zone > 0) {
        Lay(AddRoundedFace(mesh, {2 * zone, shape.size.z - 0.5f}, 0.25f), 2).Glowing(0.35f);
    }
    switch (kind) {
        case PadKind::Plain: emblem(Emblems::Paw(), 0.6f, 0, ink); break;
        case PadKind::Accent: emblem(Emblems::Star(), 0.72f, 0, ink); break;
        case PadKind::Hold: emblem(Emblems::Note(), 0.56f, 0, ink); break;
        case PadKind::Floor: emblem(Emblems::Heart(), 0.75f, 0, ink); break;
        case PadKind::Follow: emblem(Emblems::Chevron(), 0.75f, 0, ink); break;
        case PadKind::FollowEnd:
            emblem(Emblems::Paw(), 0.65f, 0, ink);
            emblem(Emblems::Chevron(), 0.45f, 0.98f, Color::White()).Mirrored();
            break;
        case PadKind::Long:
            emblem(Emblems::Star(), 0.75f, 0, ink);
            emblem(Emblems::Star(), 0.45f, 0.75f, ink).Mirrored();
            emblem(Emblems::Chevron(), 0.75f, 1.8f, Color::White()).Mirrored();
            break;
        default: emblem(Emblems::Chevron(), 0.55f, 0, Color::White()); break;
    }
}

TrackLook::Pad BuildPad(PadKind kind, const Shape& shape, Color top, Color side) {
    const Vec2 size{shape.size.x, shape.size.z};
    constexpr float kThickness = TrackLook::kPadThickness;
    // The close-up at home shows a plain pad's corners.
    MeshBuilder mesh(kind == PadKind::Plain ? 20 : 12), flash;
    // Lowering the slab by half its thickness puts its top at y = 0, from where Lay counts, and
    // its bottom at -0.36. The paint goes by height: a pale edge above -0.05, a blend down to
    // -0.15, then the plain side colour.
    mesh.RoundedSlab({size.x, kThickness, size.y}, kCorner, 0.09f)
        .At(0, -kThickness / 2, 0)
        .Painted(
            [=](Vec3 at) { return at.y > -0.05f ? Paler(top, 0.45f) : Lerp(side, top, at.y > -0.15f ? 0.45f : 0); })
        .Glowing(0.35f);
    // Inset by 0.15 on each side, so that the slab's pale edge shows around it. The share of the
    // side colour grows towards +z and stays between 0.01 and 0.23.
    Lay(AddRoundedFace(mesh, size - 0.3f, kCorner - 0.13f), 1)
        .Painted([=](Vec3 at) { return Lerp(top, side, 0.12f + 0.22f * at.z / size.y); })
        .Glowing(0.3f);
    AddMarks(mesh, kind, shape, Lerp(top, side, 0.6f));
    // A mesh of its own, one layer above the emblems, so that it can cover the whole pad.
    Lay(AddRoundedFace(flash, size, kCorner), 4);
    return {mesh.Build(), flash.Build(), top};
}

MaterialPtr BarMaterial(Color color, Color lane) {
    MaterialPtr material = Material::Make("holdBar");
    material->SetColor("Color", color).SetColor("Lane", lane);
    // The lane's width comes from the range that the hold is judged by, so the two stay in step.
    material->SetFloat("LaneWidth", kHold.perfectRange).SetFloat("HalfWidth", kBarHalfWidth);
    return material;
}

TrackLook::Theme BuildTheme(const Palette& palette) {
    struct Kind {
        PadKind kind;
        Shape shape;
        bool isAccent;
    };
    // Shapes and colours for the kinds other than the floor, which is built after the loop. A kind
    // left out of both keeps a default Pad.
    constexpr Kind kKinds[] = {
        {PadKind::Plain, kPad, false},
        {PadKind::Accent, kPad, true},
        {PadKind::Long, kJumpMax, true},
        {PadKind::Follow, kFollow, true},
        {PadKind::FollowEnd, kFollowEnd, true},
        {PadKind::Hold, kPad, false},
        {PadKind::HoldEnd, Slab(2.2f, 1, 0), false},
    };
    TrackLook::Theme theme;
    theme.palette = palette;
    for (const auto& [kind, shape, isAccent] : kKinds) {
        theme.pads[static_cast<int>(kind)] = isAccent ? BuildPad(kind, shape, palette.accent, palette.accentSide)
                                                      : BuildPad(kind, shape, palette.pad, palette.padSide);
    }
    // A floor keeps the look that it was laid with when the theme changes, so it wears one that suits both.
    theme.pads[static_cast<int>(PadKind::Floor)] = BuildPad(PadKind::Floor, kFloor, kPearl, kPearlSide);
    theme.holdBar = BarMaterial(palette.padSide, Lerp(palette.pad, palette.padSide, 0.2f));
    theme.heldBar = BarMaterial(palette.accentSide, palette.accent);
    theme.heldBar->glow = 0.6f;

    MeshBuilder gem, bead(16);
    gem.Star(0.32f, 0.17f, 0.24f).Colored(palette.accent).Glowing(0.5f);
    bead.Sphere(0.3f).Gradient(palette.accentSide, Paler(palette.accent, 0.5f)).Glowing(0.5f);
    theme.gem = gem.Build();
    theme.bead = bead.Build();

    return theme;
}

// A wreath of stars round a board that waits on the track.
MeshPtr BuildStand() {
    MeshBuilder stand(28);
    Lay(stand.Ring(0.86f, 0.92f), 0).Colored(kPale).Glowing();
    // The stars stand at 0, 60 and so on up to 300 degrees, at a radius of 0.89, the middle of the
    // ring's 0.86 to 0.92.
    for (int i = 0; i < 6; ++i) {
        stand.Star(0.18f, 0.09f, 0.1f).At(FromEuler({0, 60.f * i, 0}) * Vec3(0.89f, 0.1f, 0)).Colored(kGold).Glowing();
    }
    return stand.Build();
}

MeshPtr BuildCoin() {
    MeshBuilder coin(20);
    coin.Cylinder(0.38f, 0.12f).Turned(90, 0, 0).Gradient(kDeep, kGold).Glowing(0.4f);
    // The cylinder's face is at z = -0.06, so the disc at -0.07 and the paw at -0.08 each stand a
    // little clear of what is behind them.
    coin.Disc(0.3f).At(0, 0, -0.07f).Gradient(kGold, kPale).Glowing(0.5f);
    coin.Add(Emblems::Paw()).At(0, 0, -0.08f).Scaled(Vec3(0.44f)).Colored(kDeep).Glowing(0.3f);
    return coin.Build();
}

}  // namespace

TrackLook::TrackLook(const Place& place)
    : themes{BuildTheme(place.themes[0]), BuildTheme(place.themes[1])},
      solid(Material::Toon()),
      light(Material::Unlit(Color::White(), Blend::Alpha)),
      halo(Material::Glow(Color::White(), SpriteTexture(ParticleSprite::Glow))),
      coin(BuildCoin()),
      stand(BuildStand()) {
    solid->SetFloat("Gloss", 0.3f);
    light->glow = 0.9f;
    halo->glow = 0.3f;

    MeshBuilder beam, ring(24);
    // The box spans y from -0.225 to -0.025, just below the level of the pads' tops. It starts at
    // z = 0, so a scale in z stretches it without moving that end.
    beam.Box({2 * kBarHalfWidth, 0.2f, 1}).At(0, -0.125f, 0.5f);
    Lay(ring.Ring(0.42f, 0.5f), 0);
    bar = beam.Build();
    hoop = ring.Build();
}

}  // namespace qv
