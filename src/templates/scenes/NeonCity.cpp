/*
 * Draws a city for both views of a level and offers it as kNeonCity. For the 3D view, a sun and
 * two flat skylines form the distance, before two avenues of tower meshes. For the 2D view, walls
 * with windows and signs go into a back and a front layer. The random streams here have fixed
 * seeds and are drawn in a fixed order, so the shapes come out the same each time; an extra or
 * missing draw changes what follows it in that stream.
 */
#include "templates/scenes/Landscape.h"
#include "templates/track/Emblems.h"

namespace qv {
namespace {

using namespace Landscape;

constexpr Color kLamp = Color::Hex(0xffe0a0);

struct Tower {
    enum class Top { Mast, Ears, Sign, Steps };

    float width, height;
    Top top;
};

// Rows of windows over a wall of this size, about the origin. Some are dark.
MeshPtr Windows(Vec2 wall, float pitch, const Palette& palette, RandomStream& random) {
    MeshBuilder windows;
    // Leaves a margin at the sides: a wall 6 wide at pitch 1.1 gives 5.45 - 0.4 = 5.05, so 5
    // columns, centred from -2.2 to 2.2.
    const int columns = static_cast<int>(wall.x / pitch - 0.4f);
    // Rows run downwards and stop a pitch above the foot. A wall 6 high at pitch 1.1 gets rows at
    // 1.79, 0.36 and -1.07.
    for (float y = wall.y / 2 - 1.1f * pitch; y > pitch - wall.y / 2; y -= 1.3f * pitch) {
        for (int column = 0; column < columns; ++column) {
            // One draw settles both whether a pane is lit and its colour: 42% stay dark, 33% are
            // neon, 10% neonTwo and 15% lamp.
            const float luck = random.Float(0, 1);
            if (luck < 0.42f) continue;
            const Color light = luck > 0.85f ? kLamp : luck > 0.75f ? palette.neonTwo : palette.neon;
            // Panes fade towards the street: 0.25 at the foot, 0.95 at three quarters of the
            // wall's height.
            const float strength = Lerp(0.25f, 0.95f, InverseLerp(-wall.y / 2, wall.y / 4, y));
            windows.Quad(Vec2(0.46f, 0.66f) * pitch)
                .At((column - (columns - 1) / 2.f) * pitch, y, 0)
                .Colored(Lerp(palette.dark, light, strength))
                .Glowing(0.3f * strength);
        }
    }
    return windows.Build();
}

void AddTop(MeshBuilder& mesh, const Tower& tower, const Palette& palette) {
    const float width = tower.width, roof = tower.height;
    switch (tower.top) {
        case Tower::Top::Mast:
            mesh.Box({width * 0.5f, 1.6f, width * 0.5f}).At(0, roof + 0.8f, 0).Colored(palette.mid);
            mesh.Cone(0.3f, 5).At(0, roof + 4, 0).Colored(palette.bright);
            mesh.Sphere(0.35f).At(0, roof + 6.5f, 0).Colored(kLamp).Glowing();
            break;
        case Tower::Top::Ears:
            for (const float side : {-1.f, 1.f}) {
                // The tip leans outwards, to x = -0.5 on the left ear and 0.5 on the right. The
                // smaller neon copy stands 0.6 nearer the eye so that the ear does not cover it.
                const std::vector<Vec2> ear{{-1, 0}, {0.5f * side, 2.2f}, {1, 0}};
                const Vec3 at{side * (width / 2 - 1), roof, 0.5f - width / 2};
                mesh.Extrude(ear, 1).At(at).Colored(palette.mid);
                mesh.Polygon(ear).At(at + Vec3(0, 0.3f, -0.6f)).Scaled(Vec3(0.55f)).Colored(palette.neon).Glowing();
            }
            break;
        case Tower::Top::Sign:
            mesh.Ring(2, 2.25f).At(0, roof + 2.4f, -1).Colored(palette.neonTwo).Glowing();
            mesh.Disc(2).At(0, roof + 2.4f, -1).Colored(palette.dark);
            // The emblem lies 0.2 before the disc. Of the two sign towers in AddCity, the one 5.5
            // wide gets the paw and the one 5 wide the note.
            mesh.Add(width > 5.2f ? Emblems::Paw() : Emblems::Note())
                .At(0, roof + 2.4f, -1.2f)
                .Scaled(Vec3(2.7f))
                .Colored(palette.neon)
                .Glowing();
            break;
        case Tower::Top::Steps:
            mesh.Box({width * 0.7f, 2, width * 0.7f}).At(0, roof + 1, 0).Colored(palette.mid);
            mesh.Box({width * 0.4f, 2, width * 0.4f}).At(0, roof + 3, 0).Gradient(palette.mid, palette.bright);
            break;
    }
}

MeshPtr BuildTower(const Tower& tower, const Palette& palette) {
    // The seed comes from the height, 63 for a tower 9 high, so two towers of equal height and
    // width would get the same windows.
    RandomStream random(static_cast<int>(tower.height * 7));
    const float width = tower.width, height = tower.height;
    MeshBuilder mesh(16);
    mesh.Box({width, height, width}).At(0, height / 2, 0).Gradient(palette.dark, palette.mid);
    const Color trim = tower.top == Tower::Top::Mast || tower.top == Tower::Top::Sign ? palette.neonTwo : palette.neon;
    mesh.Box({width + 0.2f, 0.22f, width + 0.2f}).At(0, height - 0.3f, 0).Colored(trim).Glowing(0.8f);
    // Only the walls at -z and -x have windows. The gap of 0.05 keeps the panes from flickering in
    // the wall's plane, and the shared stream gives the two walls different patterns.
    mesh.Add(*Windows({width, height}, 1.1f, palette, random)).At(0, height / 2, -width / 2 - 0.05f);
    mesh.Add(*Windows({width, height}, 1.1f, palette, random)).At(-width / 2 - 0.05f, height / 2, 0).Turned(0, 90, 0);
    AddTop(mesh, tower, palette);
    return mesh.Build();
}

void DrawSkyline(MeshBuilder& view, int layer, Color color, const Palette& palette) {
    RandomStream random(layer + 3);
    for (float x = -150; x < 150;) {
        const float width = random.Float(6, 12);
        // Buildings grow with their distance from the middle, less so in layer 1. In layer 0, one
        // centred at x = 100 is (4 + 42) * 0.6 + 3 = 30.6 to 60.5 high, one at 0 only 5.4 to 8.
        const float height = (4 + std::abs(x + width / 2) * (0.42f - 0.1f * layer)) * random.Float(0.6f, 1.25f) + 3;
        const Vec3 at{x + width / 2, height / 2, kHorizon - 8.f * layer};
        view.Quad({width, height}).At(at).Gradient(Lerp(color, palette.horizon, 0.6f), color);
        if (random.Float(0, 1) < 0.3f) view.Quad({0.8f, 10}).At(at.x, height, at.z).Colored(color);
        x += width;
    }
}

void AddCity(Node& landscape, const Palette& palette) {
    MeshBuilder view;
    DrawSun(view, palette);
    DrawSkyline(view, 0, Lerp(palette.sky, palette.horizon, 0.25f), palette);
    DrawSkyline(view, 1, Lerp(palette.mid, palette.sky, 0.55f), palette);
    AddDistantView(landscape, view);

    using enum Tower::Top;
    const auto build = [&](std::initializer_list<Tower> towers) {
        std::vector<MeshPtr> meshes;
        for (const Tower& tower : towers) meshes.push_back(BuildTower(tower, palette));
        return meshes;
    };
    AddAvenue(landscape,
              {.meshes = build({{5, 9, Ears}, {5.5f, 7, Sign}, {4.5f, 11, Steps}, {6, 6, Mast}, {5, 10, Sign}}),
               .count = 10,
               .aside = {14, 18},
               .scale = {0.9f, 1.1f}});
    AddAvenue(landscape, {.meshes = build({{6, 19, Mast}, {7, 16, Ears}, {6, 22, Steps}}),
                          .count = 9,
                          .aside = {26, 40},
                          .scale = {0.95f, 1.25f}});
}

// The 2D view climbs a shaft between two walls of towers.
void AddShaft(Node& flat, const Palette& palette) {
    RandomStream random(5);
    MeshBuilder back(16), front(24);
    const std::array signs{&Emblems::Note(), &Emblems::Heart(), &Emblems::Star(), &Emblems::Paw()};
    for (int i = 0; i < 8; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        // The eight storeys are centred on 0 and spaced kFlatPeriod / 8 apart, so the last one and
        // the next period's first keep the same distance.
        const float y = (i - 3.5f) * kFlatPeriod / 8;
        const Vec2 far{random.Float(1.5f, 2.5f), 5};
        // Walls of either layer end at 3.7 outside, whatever their width. Back walls reach in to
        // between 1.2 and 2.2, front walls only to between 2.55 and 2.85, so the back shows past
        // the front.
        const Vec3 farAt{side * (3.7f - far.x / 2), y, 0};
        back.Quad(far).At(farAt).Gradient(Lerp(palette.dark, palette.sky, 0.25f),
                                          Lerp(palette.dark, palette.sky, 0.55f));
        back.Add(*Windows(far, 0.36f, palette, random)).At(farAt - Vec3(0, 0, 0.1f)).Colored(palette.mid);

        const Vec2 near{random.Float(0.85f, 1.15f), 5};
        const Vec3 at{side * (3.7f - near.x / 2), y, 0};
        const Color neon = i % 4 < 2 ? palette.neon : palette.neonTwo;
        front.Quad(near).At(at).Gradient(palette.dark, palette.mid);
        front.Add(*Windows(near, 0.33f, palette, random)).At(at - Vec3(0, 0, 0.1f));
        front.Quad({near.x + 0.2f, 0.09f}).At(at + Vec3(0, 2.5f, -0.2f)).Colored(neon).Glowing();
        const Vec3 sign{side * 3.1f, y + random.Float(-1, 1), -0.3f};
        front.Disc(0.42f).At(sign).Colored(palette.dark);
        front.Ring(0.42f, 0.47f).At(sign).Colored(neon).Glowing();
        // For i from 0 to 7 this picks 0, 1, 3, 0, 2, 3, 1, 2, so each side shows all four emblems
        // once.
        front.Add(*signs[i * 3 / 2 % 4]).At(sign - Vec3(0, 0, 0.1f)).Scaled(Vec3(0.55f)).Colored(neon).Glowing();
    }
    AddFlatLayer(flat, back, 0.3f);
    AddFlatLayer(flat, front, 0.7f);
    AddFlatDrift(flat, ParticleSprite::Sparkle, palette.neonTwo, {0.12f, 0.35f});
}

constexpr Palette kDusk{.zenith = Color::Hex(0x1f0a52),
                        .sky = Color::Hex(0x7a26b4),
                        .horizon = Color::Hex(0xf466a8),
                        .sunTop = Color::Hex(0xfff3c4),
                        .sunBottom = Color::Hex(0xff7c9e),
                        .groundNear = Color::Hex(0x170941),
                        .groundFar = Color::Hex(0x46188a),
                        .groundPattern = Color::Hex(0xd94fe8),
                        .dark = Color::Hex(0x220d58),
                        .mid = Color::Hex(0x52239e),
                        .bright = Color::Hex(0x9a5ce8),
                        .neon = Color::Hex(0xff5fc8),
                        .neonTwo = Color::Hex(0x55dcff),
                        .pad = Color::Hex(0x5ae4ff),
                        .padSide = Color::Hex(0x1673d2),
                        .accent = Color::Hex(0xffd84e),
                        .accentSide = Color::Hex(0xe07a14)};

constexpr Palette kAfterHours{.zenith = Color::Hex(0x07123e),
                              .sky = Color::Hex(0x14579e),
                              .horizon = Color::Hex(0x45dcc8),
                              .sunTop = Color::Hex(0xfffde6),
                              .sunBottom = Color::Hex(0xa8f5d0),
                              .groundNear = Color::Hex(0x061236),
                              .groundFar = Color::Hex(0x0d437e),
                              .groundPattern = Color::Hex(0x2fd8e0),
                              .dark = Color::Hex(0x0a1a4c),
                              .mid = Color::Hex(0x1a4a96),
                              .bright = Color::Hex(0x3f9ade),
                              .neon = Color::Hex(0x4dffc4),
                              .neonTwo = Color::Hex(0xffc94e),
                              .pad = Color::Hex(0xff8fcf),
                              .padSide = Color::Hex(0xc42a86),
                              .accent = Color::Hex(0xffe36a),
                              .accentSide = Color::Hex(0xe08a14)};

}  // namespace

// kDusk is theme 0, which AddScenery leaves showing; kAfterHours starts hidden. The extern
// declaration in Place.h gives this const external linkage, without which kPlaces could not link
// to it.
const Place kNeonCity{{kDusk, kAfterHours}, "groundCity", AddCity, AddShaft};

}  // namespace qv
