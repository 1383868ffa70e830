/*
 * Models what a cat wears by adding coloured solids to two mesh builders, one for the head and one
 * for the body. AddAccessory is the way in and picks one function for each kind; Band, Collar and
 * BowAt are parts that several of them share. Positions are in the coordinates of the builder they
 * go to, with minus z as the front: the cap's peak and the bell lie there, and the wings lie at
 * plus z.
 */
#include "templates/cats/CatMeshes.h"
#include "templates/kit/Style.h"

namespace qv {
namespace {

using kit::kCyan;
using kit::kInk;
using kit::kPink;
using kit::kRed;

constexpr Color kTrimGold = Color::Hex(0xffcb3d);
// Hats are placed from this height. A solid is placed by its centre, so the top hat's cylinder,
// 0.3 tall at +0.16, spans +0.01 to +0.31.
constexpr float kCrownOfHead = 0.66f;

// Lays a torus flat as a ring round the vertical axis. A caller may chain At or Turned again,
// which replaces the value set here: WizardHat therefore repeats the height, and Wings gives 104
// to tilt its halo by 14 degrees from level.
Solid& Band(MeshBuilder& mesh, float height, float radius, float thickness) {
    return mesh.Torus(radius, thickness).Turned(90, 0, 0).At(0, height, 0);
}

void Collar(MeshBuilder& body, Color color, float thickness = 0.04f) {
    Band(body, 0.52f, 0.215f, thickness).Colored(color);
}

void BowAt(MeshBuilder& mesh, Vec3 knot, float size, float tilt) {
    for (const float side : {-1.f, 1.f}) {
        // The offset is half the cone's length, 0.6 of 1.2 sizes, so both tips meet at the knot.
        // It is turned by the same tilt as the cones, or the wings would come apart from the knot
        // when the bow leans.
        const Vec3 wing = FromEuler({0, 0, tilt}) * Vec3(side * size * 0.6f, 0, 0);
        mesh.Cone(size * 0.62f, size * 1.2f, size * 0.15f)
            .Scaled(1, 1, 0.55f)
            .Turned(0, 0, tilt + 90 * side)
            .At(knot + wing)
            .Colored(kRed);
    }
    mesh.Sphere(size * 0.36f).At(knot).Colored(Color::Hex(0xff7d9c));
}

void Headphones(MeshBuilder& head) {
    head.Arc(0.47f, 0.04f, 0, 180).Scaled(1.04f, 0.92f, 1.3f).At(0, 0.29f, -0.13f).Colored(kCyan).Glowing(0.25f);
    // Mirrored adds the same solid across x = 0, so one cup is placed and the other follows at
    // -0.46.
    head.Cylinder(0.17f, 0.14f, 0.05f).Turned(0, 0, 90).At(0.46f, 0.28f, -0.06f).Colored(kPink).Mirrored();
    head.Cylinder(0.1f, 0.04f, 0.015f)
        .Turned(0, 0, 90)
        .At(0.54f, 0.28f, -0.06f)
        .Colored(kCyan)
        .Glowing(0.6f)
        .Mirrored();
}

void Bell(MeshBuilder& body) {
    Collar(body, kRed);
    body.Sphere(0.075f).At(0, 0.44f, -0.27f).Colored(kTrimGold);
}

void Crown(MeshBuilder& head) {
    head.Cylinder(0.16f, 0.11f, 0.02f).At(0, kCrownOfHead + 0.04f, 0).Colored(kTrimGold);
    head.Sphere(0.035f).At(0, kCrownOfHead + 0.05f, -0.16f).Colored(kPink).Glowing(0.4f);
    // Solids added to this builder from here on use this detail; it is not set back afterwards.
    head.detail = 8;
    for (int i = 0; i < 5; ++i) {
        // Five points stand 72 degrees apart, the first at the front. The cone and its offset use
        // the same turn, so each point leans relative to its own direction.
        const Vec3 outwards = FromEuler({0, 72.f * i, 0}) * Vec3(0, 0, -1);
        head.Cone(0.06f, 0.16f)
            .Turned(-14, 72.f * i, 0)
            .At(outwards * 0.125f + Vec3(0, kCrownOfHead + 0.16f, 0))
            .Colored(kTrimGold);
        head.Sphere(0.028f).At(outwards * 0.145f + Vec3(0, kCrownOfHead + 0.24f, 0)).Glowing(0.4f);
    }
}

void Flower(MeshBuilder& head) {
    constexpr Vec3 kHeart{0.27f, 0.6f, -0.22f};
    head.detail = 10;
    for (int i = 0; i < 6; ++i) {
        // Each petal is turned by the same angle as its offset, which keeps its long side pointing
        // away from the middle.
        head.Ellipsoid({0.058f, 0.08f, 0.03f})
            .Turned(0, 0, 60.f * i)
            .At(kHeart + FromEuler({0, 0, 60.f * i}) * Vec3(0, 0.1f, 0));
    }
    head.Sphere(0.058f).At(kHeart + Vec3(0, 0, -0.01f)).Colored(kTrimGold);
}

void Sunglasses(MeshBuilder& head) {
    kCatHead.Spot(head, kCatEye, {21, 19}, 6).Colored(kPink).Mirrored();
    kCatHead.Spot(head, kCatEye, {17.5f, 15.5f}, 7).Gradient(Color::Hex(0x7a3fd6), kInk).Mirrored();
    // The glints are placed in a loop and not mirrored, because each is shifted 6 to the same side
    // of its eye and leans the same way, as one light would make them.
    for (const float side : {-1.f, 1.f}) kCatHead.Spot(head, {kCatEye.x * side - 6, 2}, {2, 8}, 8, -35);
    Band(head, 0.34f, 0.44f, 0.014f).Scaled(1.02f, 0.885f, 1.6f).Colored(kPink);
}

void Beret(MeshBuilder& head, MeshBuilder& body) {
    head.Ellipsoid({0.29f, 0.1f, 0.28f}).Turned(-8, 0, 14).At(-0.06f, kCrownOfHead + 0.03f, -0.05f).Colored(kRed);
    head.Capsule(0.02f, 0.1f).Turned(0, 0, 14).At(-0.09f, kCrownOfHead + 0.15f, -0.06f).Colored(kRed);
    Collar(body, kCyan, 0.06f);
    body.Ellipsoid({0.06f, 0.13f, 0.035f}).Turned(0, 0, 14).At(0.12f, 0.39f, -0.24f).Colored(kCyan);
}

void TopHat(MeshBuilder& head, MeshBuilder& body) {
    constexpr Color kSilk = Color::Hex(0x3d3168);
    head.Cylinder(0.23f, 0.035f, 0.015f).At(0, kCrownOfHead + 0.01f, 0).Colored(kSilk);
    head.Cylinder(0.145f, 0.3f, 0.025f).At(0, kCrownOfHead + 0.16f, 0).Colored(kSilk);
    // Slightly wider than the hat, 0.152 against 0.145, so that the ribbon covers it and is not
    // hidden inside.
    head.Cylinder(0.152f, 0.07f).At(0, kCrownOfHead + 0.07f, 0).Colored(kRed);
    BowAt(body, {0, 0.47f, -0.25f}, 0.1f, 0);
}

void WizardHat(MeshBuilder& head) {
    constexpr Color kNight = Color::Hex(0x4a3bd1);
    head.Cylinder(0.3f, 0.035f, 0.015f).At(0, kCrownOfHead - 0.01f, -0.03f).Colored(kNight);
    head.Cone(0.2f, 0.44f, 0.02f).At(0, kCrownOfHead + 0.22f, -0.03f).Gradient(kNight, Color::Hex(0x8a6bff));
    Band(head, kCrownOfHead + 0.04f, 0.19f, 0.025f).At(0, kCrownOfHead + 0.04f, -0.03f).Colored(kTrimGold);
    head.Star(0.09f, 0.045f, 0.05f).At(0, kCrownOfHead + 0.48f, -0.03f).Colored(kTrimGold).Glowing();
}

void Wings(MeshBuilder& head, MeshBuilder& body) {
    Band(head, kCrownOfHead + 0.24f, 0.17f, 0.028f).Turned(104, 0, 0).Colored(kTrimGold).Glowing();
    body.detail = 12;
    for (int i = 0; i < 3; ++i) {
        // The feathers are 0.22, 0.18 and 0.14 long and lifted by 28, 0 and -28 degrees. Moving
        // each out by its own length along its lifted direction makes their inner ends meet at one
        // root.
        const float length = 0.22f - 0.04f * i;
        const Quat lift = FromEuler({0, 0, 28.f - 28 * i});
        body.Ellipsoid({length, 0.065f, 0.035f})
            .Turned(ToEuler(lift))
            .At(Vec3(0.12f, 0.44f, 0.23f) + lift * Vec3(length, 0, 0))
            .Glowing(0.2f)
            .Mirrored();
    }
}

void Cap(MeshBuilder& head, MeshBuilder& body) {
    head.Ellipsoid({0.25f, 0.19f, 0.29f}).At(0, kCrownOfHead - 0.05f, -0.02f).Colored(kit::kViolet);
    head.Ellipsoid({0.22f, 0.025f, 0.2f}).Turned(8, 0, 0).At(0, kCrownOfHead - 0.06f, -0.31f).Colored(kPink);
    head.Sphere(0.035f).At(0, kCrownOfHead + 0.14f, -0.02f).Colored(kPink);
    Collar(body, kit::kViolet, 0.025f);
    body.Star(0.1f, 0.05f, 0.05f).At(0, 0.41f, -0.26f).Colored(kPink).Glowing(0.4f);
}

void ChefHat(MeshBuilder& head, MeshBuilder& body) {
    head.Cylinder(0.16f, 0.18f, 0.02f).At(0, kCrownOfHead + 0.06f, 0);
    head.detail = 12;
    // The puffs have a radius of 0.125 but stand only 0.11 from the axis, so they overlap in the
    // middle and need no sixth puff to close the top.
    for (int i = 0; i < 5; ++i)
        head.Sphere(0.125f).At(FromEuler({0, 72.f * i, 0}) * Vec3(0, kCrownOfHead + 0.23f, -0.11f));
    Collar(body, kRed, 0.05f);
}

void PartyHat(MeshBuilder& head) {
    head.Cone(0.17f, 0.4f, 0.01f).At(0, kCrownOfHead + 0.18f, 0).Colored(kCyan);
    Band(head, kCrownOfHead + 0.02f, 0.16f, 0.03f).Colored(kPink);
    // Halfway up the cone its radius is half of 0.17, which is the 0.085 of this band.
    Band(head, kCrownOfHead + 0.18f, 0.085f, 0.018f).Colored(kTrimGold);
    head.Sphere(0.055f).At(0, kCrownOfHead + 0.4f, 0).Colored(kPink);
}

}  // namespace

// None leaves both builders untouched. The switch has no default, so a new kind needs its own case
// here, and a compiler can warn when one is absent.
void AddAccessory(Accessory accessory, MeshBuilder& head, MeshBuilder& body) {
    switch (accessory) {
        case Accessory::None: return;
        case Accessory::Headphones: return Headphones(head);
        case Accessory::Bow: return BowAt(head, {0.24f, 0.62f, -0.19f}, 0.16f, -28);
        case Accessory::Bell: return Bell(body);
        case Accessory::Crown: return Crown(head);
        case Accessory::Flower: return Flower(head);
        case Accessory::Sunglasses: return Sunglasses(head);
        case Accessory::Beret: return Beret(head, body);
        case Accessory::TopHat: return TopHat(head, body);
        case Accessory::WizardHat: return WizardHat(head);
        case Accessory::Wings: return Wings(head, body);
        case Accessory::Cap: return Cap(head, body);
        case Accessory::ChefHat: return ChefHat(head, body);
        case Accessory::PartyHat: return PartyHat(head);
    }
}

}  // namespace qv
