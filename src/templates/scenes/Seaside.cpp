/*
 * Draws a tropical coast for both views of a level and offers it as kSeaside. For the 3D view it
 * paints sun, hills and clouds as a distant view, then hands islands, sailboats and balloons to
 * AddAvenue. For the 2D view it lines a reef with rocks, starfish, kelp and coral, and puts fish
 * between the back and the front layer. AddBeach and AddPalm change the builder's detail and do
 * not restore it, so a caller that needs another value sets it after them.
 */
#include "templates/scenes/Landscape.h"
#include "templates/track/Emblems.h"

namespace qv {
namespace {

using namespace Landscape;

constexpr Color kSand = Color::Hex(0xffe2a6);
constexpr Color kBark = Color::Hex(0xb9784a);
constexpr Color kCoral = Color::Hex(0xff5f6e);
constexpr Color kCanvas = Color::Hex(0xfffaf0);

// Foam and shallows share the height 0.1 but meet edge to edge at radius + 0.35, so they do not
// flicker. For a radius of 4.6 the foam ends at 4.95 and the shallows at 6.1.
void AddBeach(MeshBuilder& mesh, float radius, const Palette& palette) {
    const Color shallows = Lerp(palette.groundFar, palette.groundPattern, 0.45f);
    mesh.detail = 20;
    mesh.Ring(radius + 0.35f, radius + 1.5f).Turned(90, 0, 0).At(0, 0.1f, 0).Colored(shallows);
    mesh.Disc(radius + 0.35f).Turned(90, 0, 0).At(0, 0.1f, 0).Colored(kCanvas);
    mesh.Lathe({{radius, 0}, {radius * 0.8f, 0.7f}, {radius * 0.4f, 1.2f}, {0, 1.3f}}).Colored(kSand);
}

// A frond that arches out along +x, with a crease down its middle.
MeshPtr Frond(const Palette& palette) {
    constexpr int kSteps = 5;
    const auto point = [&](int step, float side) {
        const float along = static_cast<float>(step) / kSteps;
        // The half width starts at 0.2, swells to 0.8 a little before the middle and closes to 0
        // at the tip.
        const float width = 0.8f * std::sin(kPi * (0.08f + 0.92f * along));
        // The crease rises and then droops: at step 2 of 5 it is 0.4 * 1.44 = 0.58 high, at the
        // tip -1.2. The edges hang 0.7 of their half width lower, which folds the leaf.
        Vertex vertex{
            .position = {4 * along, along * (3.2f - 4.4f * along) - std::abs(side) * width * 0.7f, side * width},
            .normal = Normalized({along - 0.3f, 1, side * 0.6f}),
            .rim = 0};
        vertex.SetColor(Lerp(palette.mid, palette.bright, side == 0 ? 1 : 0.4f * along));
        return vertex;
    };
    auto frond = std::make_shared<Mesh>();
    for (int step = 0; step < kSteps; ++step) {
        for (const float side : {-1.f, 1.f}) {
            const Vertex a = point(step, 0), b = point(step, side), c = point(step + 1, side), d = point(step + 1, 0);
            frond->AddQuad({a, b, c, d});
            // The same quad in reverse order, so that the thin leaf has a face on both sides.
            frond->AddQuad({d, c, b, a});
        }
    }
    return frond;
}

void AddPalm(MeshBuilder& mesh, Vec3 foot, float height, float lean, const Palette& palette) {
    const Vec3 crown = foot + Vec3(lean, height, 0);
    const MeshPtr frond = Frond(palette);
    mesh.detail = 6;
    // Just over half way up, the trunk has made only a quarter of its lean, so it curves more and
    // more towards the crown.
    mesh.Tube({foot, foot + Vec3(lean * 0.25f, height * 0.55f, 0), crown}, 0.45f, 0.25f).Gradient(kBark, kSand * kBark);
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 51 degrees nearly close the circle. The height sets the first angle and
        // the size, so palms of 11 and 7 get fronds scaled by 0.985 and 0.845, and every other
        // frond is tipped by 20 degrees.
        mesh.Add(*frond).At(crown).Turned(0, 51.f * i + height * 9, i % 2 * 20.f).Scaled(Vec3(0.6f + height * 0.035f));
    }
}

MeshPtr PalmIsland(const Palette& palette) {
    MeshBuilder mesh;
    AddBeach(mesh, 4.6f, palette);
    // The feet start inside the mound, whose sand is about 1.2 high there, so no trunk floats.
    AddPalm(mesh, {0, 1, 0.5f}, 11, -2, palette);
    AddPalm(mesh, {1.4f, 0.8f, -0.8f}, 7, 1.8f, palette);
    return mesh.Build();
}

MeshPtr HutIsland(const Palette& palette) {
    MeshBuilder mesh;
    AddBeach(mesh, 5, palette);
    AddPalm(mesh, {2.2f, 0.8f, 1.5f}, 9, 1, palette);
    mesh.Box({3, 2.6f, 3}).At(-0.8f, 2.2f, 0).Colored(kCanvas);
    mesh.Extrude({{-2, 0}, {0, 1.8f}, {2, 0}}, 3.6f).At(-0.8f, 3.5f, 0).Colored(kCoral);
    mesh.Quad({1, 1.7f}).At(-0.8f, 1.9f, -1.55f).Colored(palette.groundFar);
    return mesh.Build();
}

MeshPtr Lighthouse(const Palette& palette) {
    MeshBuilder mesh;
    AddBeach(mesh, 4, palette);
    mesh.detail = 14;
    for (int band = 0; band < 5; ++band) {
        // Each band ends 0.15 narrower, at the radius where the next begins, so the wall has no
        // steps: 1.9 to 1.75, then 1.75 to 1.6. The last ends at y = 13, at the gallery.
        const float y = 1 + 2.4f * band, radius = 1.9f - 0.15f * band;
        mesh.Lathe({{radius, y}, {radius - 0.15f, y + 2.4f}}).Colored(band % 2 == 0 ? kCanvas : kCoral);
    }
    mesh.Cylinder(1.7f, 0.4f).At(0, 13.1f, 0).Colored(kCoral);
    mesh.Lathe({{0.9f, 13.3f}, {0.9f, 14.9f}}).Colored(Color::Hex(0xfff0a0)).Glowing();
    mesh.Cone(1.5f, 1.5f).At(0, 15.6f, 0).Colored(kCoral);
    return mesh.Build();
}

MeshPtr Sailboat(Color sail, const Palette& palette) {
    MeshBuilder mesh(12);
    mesh.Disc(1).Scaled(2.2f, 1.2f, 1).Turned(90, 0, 0).At(0, 0.1f, 0).Colored(Lerp(palette.groundFar, kCanvas, 0.4f));
    mesh.Extrude({{-2, 0.9f}, {1.8f, 0.8f}, {1.4f, 0}, {-1.2f, 0}}, 1.1f, 0.2f).Gradient(kCoral * kBark, kCoral);
    mesh.Box({0.14f, 4.4f, 0.14f}).At(0, 3, 0).Colored(kBark);
    mesh.Polygon({{0.15f, 1.2f}, {0.15f, 5.1f}, {1.2f, 3.3f}, {1.8f, 1.2f}}).Colored(kCanvas);
    mesh.Polygon({{-0.15f, 1.2f}, {-0.15f, 4.5f}, {-1.8f, 1.2f}}).Colored(sail);
    return mesh.Build();
}

MeshPtr HotAirBalloon(Color color) {
    constexpr Vec2 kEnvelope[] = {{0.5f, 0},    {1.5f, 1.3f}, {2.1f, 2.4f}, {2.2f, 3.3f},
                                  {1.9f, 4.2f}, {1.1f, 5},    {0, 5.3f}};
    MeshBuilder mesh(14);
    for (std::size_t i = 0; i + 1 < std::size(kEnvelope); ++i) {
        // Each segment is its own lathe so that it can have its own colour: the second and fourth
        // are white, the other four coloured.
        mesh.Lathe({kEnvelope[i], kEnvelope[i + 1]}).Colored(i == 1 || i == 3 ? kCanvas : color);
    }
    mesh.Box({0.9f, 0.7f, 0.9f}).At(0, -1, 0).Colored(kBark);
    mesh.Box({0.1f, 0.8f, 0.1f}).At(0.4f, -0.3f, 0).Colored(kBark).Mirrored();
    return mesh.Build();
}

void AddCoast(Node& landscape, const Palette& palette) {
    MeshBuilder view;
    DrawSun(view, palette);
    const Color haze = Lerp(palette.sky, palette.horizon, 0.45f);
    for (int layer = 0; layer < 2; ++layer) {
        DrawRidge(view, layer, Lerp(haze, palette.groundFar, 0.3f + 0.3f * layer), palette.horizon, [=](float x) {
            // The value of hills stays within 0.4 and 1, and smoothstep is 0 up to 20 + 14 * layer
            // from the middle, where the ridge is at -1, under the ground. So the middle stays
            // open, and peaks reach at most 39 in layer 0 and 24 in layer 1.
            const float hills = 0.7f + 0.2f * std::sin(x * 0.09f + 2.5f * layer) + 0.1f * std::sin(x * 0.21f + layer);
            return glm::smoothstep(20.f + 14 * layer, 100.f, std::abs(x)) * (40.f - 15 * layer) * hills - 1;
        });
    }
    // Here z is no depth but DrawCloud's third argument; each cloud hangs 10 behind the horizon.
    for (const Vec3& cloud : {Vec3(-90, 44, 62), Vec3(92, 60, 56), Vec3(-70, 88, 30), Vec3(68, 32, 34)}) {
        DrawCloud(view, {cloud.x, cloud.y, kHorizon + 10}, cloud.z, kCanvas, Lerp(haze, kCanvas, 0.45f));
    }
    AddDistantView(landscape, view);

    const MeshPtr palms = PalmIsland(palette);
    AddAvenue(landscape, {.meshes = {palms, HutIsland(palette), palms, Lighthouse(palette), palms},
                          .count = 5,
                          .aside = {15, 22},
                          .scale = {0.95f, 1.2f}});
    AddAvenue(landscape, {.meshes = {Sailboat(palette.neonTwo, palette), Sailboat(palette.accent, palette)},
                          .count = 3,
                          .aside = {10, 12.5f},
                          .scale = {0.65f, 0.8f}});
    AddAvenue(landscape, {.meshes = {HotAirBalloon(kCoral), HotAirBalloon(palette.neonTwo)},
                          .count = 2,
                          .aside = {20, 32},
                          .height = {20, 28}});
}

MeshPtr Fish(Color color) {
    MeshBuilder fish(14);
    fish.Polygon({{0.3f, 0}, {0.8f, 0.3f}, {0.7f, 0}, {0.8f, -0.3f}}).Colored(color);
    fish.Polygon({{-0.2f, 0.25f}, {0.15f, 0.48f}, {0.25f, 0.2f}}).Colored(color);
    // The fish looks towards -x. Body and eye each lie a little nearer the camera than the part
    // they cover.
    fish.Disc(0.33f).Scaled(1.5f, 1, 1).At(0, 0, -0.02f).Gradient(Lerp(color, kCanvas, 0.6f), color);
    fish.Disc(0.06f).At(-0.27f, 0.07f, -0.04f).Colored(Color::Hex(0x16204a));
    return fish.Build();
}

// The 2D view swims up a gully in the reef.
void AddReef(Node& flat, const Palette& palette) {
    RandomStream random(8);
    MeshBuilder back(20), fish, front(20);
    for (int i = 0; i < 20; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        const float y = (i - 9.5f) * kFlatPeriod / 20;
        // Each rock gets its own depth, up to 0.95, so discs that overlap do not share a plane.
        const float z = 0.05f * i;
        back.Disc(random.Float(1.3f, 1.9f))
            .At(side * 3.7f, y, z)
            .Gradient(Lerp(palette.groundNear, palette.groundFar, 0.35f),
                      Lerp(palette.groundNear, palette.groundFar, 0.8f));
        // Set on each pass, because the strands below lower it to 6.
        front.detail = 20;
        front.Disc(random.Float(1.1f, 1.35f)).At(side * 4.2f, y, z).Gradient(palette.groundNear, palette.dark);
        const Vec3 root{side * 3.3f, y, -0.5f};
        // i % 3 chooses the growth: 0 a starfish, 1 kelp, 2 coral. It runs across the alternation
        // of sides, so both sides get all three.
        if (i % 3 == 0) {
            const Color color = i % 2 == 0 ? kCoral : palette.accent;
            front.Add(Emblems::Star()).At(root).Turned(0, 0, 40.f * i).Scaled(Vec3(0.6f)).Colored(color);
            continue;
        }
        front.detail = 6;
        // A positive reach leans to the middle of the gully. The strand at 0.15 is the tallest:
        // kelp is 1.05, 1.4 and 1.05 high, coral 0.35, 0.7 and 0.35.
        for (const float reach : {-0.2f, 0.15f, 0.5f}) {
            const bool isKelp = i % 3 == 1;
            const Vec3 tip{-side * reach, (isKelp ? 1.4f : 0.7f) - std::abs(reach - 0.15f), 0};
            front.Tube({root, root + tip * 0.5f - Vec3(side * 0.14f, 0, 0), root + tip}, 0.1f, isKelp ? 0.04f : 0.1f)
                .Gradient(isKelp ? palette.mid : kCoral, isKelp ? palette.bright : Lerp(kCoral, kCanvas, 0.5f));
        }
    }
    for (int i = 0; i < 9; ++i) {
        const float side = i % 2 == 0 ? -1 : 1, size = random.Float(0.45f, 0.7f);
        // On the left, side * size is negative and mirrors the fish, so the fish on both sides
        // look towards the middle.
        fish.Add(*Fish(Lerp(palette.groundFar, i % 3 == 0 ? palette.neonTwo : palette.groundPattern, 0.65f)))
            .At(side * random.Float(1, 2.5f), (i - 4) * kFlatPeriod / 9, 0)
            .Scaled(side * size, size, 1);
    }
    AddFlatLayer(flat, back, 0.25f);
    AddFlatLayer(flat, fish, 0.42f);
    AddFlatLayer(flat, front, 0.7f);
    AddFlatDrift(flat, ParticleSprite::Ring, kCanvas.WithAlpha(0.5f), {0.12f, 0.4f});
}

// Palette's default for stars is 1, so a daylight sky has to set 0.
constexpr Palette kMorning{.zenith = Color::Hex(0x1668d6),
                           .sky = Color::Hex(0x45bdf5),
                           .horizon = Color::Hex(0xd2f4ee),
                           .sunTop = Color::Hex(0xfffde8),
                           .sunBottom = Color::Hex(0xffdf86),
                           .groundNear = Color::Hex(0x0a3d92),
                           .groundFar = Color::Hex(0x12a8d2),
                           .groundPattern = Color::Hex(0xa8f4ff),
                           .dark = Color::Hex(0x1a6aa8),
                           .mid = Color::Hex(0x12945e),
                           .bright = Color::Hex(0x6fdc62),
                           .neon = Color::Hex(0x8affe4),
                           .neonTwo = Color::Hex(0xff8fb4),
                           .pad = Color::Hex(0xff94bc),
                           .padSide = Color::Hex(0xdc2a6e),
                           .accent = Color::Hex(0xffdc55),
                           .accentSide = Color::Hex(0xe6801a),
                           .stars = 0};

constexpr Palette kSunrise{.zenith = Color::Hex(0x4a3cb4),
                           .sky = Color::Hex(0xee78a6),
                           .horizon = Color::Hex(0xffcf94),
                           .sunTop = Color::Hex(0xfffbdc),
                           .sunBottom = Color::Hex(0xffb05c),
                           .groundNear = Color::Hex(0x232478),
                           .groundFar = Color::Hex(0x8a58bc),
                           .groundPattern = Color::Hex(0xffbcb4),
                           .dark = Color::Hex(0x53399c),
                           .mid = Color::Hex(0x1c7a78),
                           .bright = Color::Hex(0x52c890),
                           .neon = Color::Hex(0xffcf6a),
                           .neonTwo = Color::Hex(0x6ee8ff),
                           .pad = Color::Hex(0x7dffd8),
                           .padSide = Color::Hex(0x12a094),
                           .accent = Color::Hex(0xffe36a),
                           .accentSide = Color::Hex(0xe6801a),
                           .stars = 0.3f};

}  // namespace

const Place kSeaside{{kMorning, kSunrise}, "groundSea", AddCoast, AddReef};

}  // namespace qv
