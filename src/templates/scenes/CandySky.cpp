/*
 * Makes a world of sweets in two forms: a 3D landscape along the track and a flat, layered 2D
 * view. The mesh functions bake single sweets, coloured from the palette or from the fixed cream,
 * wafer and cherry. AddSweets sets them in avenues before a moon and two ridges, and AddFloss
 * sticks small ones into scrolling banks. kCandySky joins both builders with two palettes, so the
 * same shapes serve either colouring. The sweets have their front on the -z side, towards the
 * viewer.
 */
#include "templates/scenes/Landscape.h"
#include "templates/track/Emblems.h"

namespace qv {
namespace {

using namespace Landscape;

constexpr Color kCream = Color::Hex(0xfff2f4);
constexpr Color kWafer = Color::Hex(0xeeb06a);
constexpr Color kCherry = Color::Hex(0xff4470);

// A disc of radius 1 with curved stripes.
MeshPtr Pinwheel(Color color) {
    // The number of stripes has to be even: the colours alternate, and stripe 9 in cream closes
    // against stripe 0 in colour.
    constexpr int kStripes = 10, kSteps = 4;
    const auto point = [&](float stripe, int step, Color paint) {
        // Sine and cosine trace a shallow dome: step 0 is the centre, 0.3 forward, and step 4 the
        // edge, at radius 1 and depth 0.
        const float radius = std::sin(kPi / 2 * step / kSteps), bulge = std::cos(kPi / 2 * step / kSteps);
        // The twist grows with the radius, up to 1.5 radians at the edge, which bends straight
        // spokes into curves.
        const float angle = 2 * kPi * stripe / kStripes + 1.5f * radius;
        const Vec2 at = Vec2(std::sin(angle), std::cos(angle)) * radius;
        // The extra 0.15 keeps the normal leaning towards the viewer at the edge, where the bulge
        // is 0.
        Vertex vertex{.position = {at, -0.3f * bulge}, .normal = Normalized({at * 0.6f, -bulge - 0.15f})};
        vertex.SetColor(paint);
        return vertex;
    };
    auto wheel = std::make_shared<Mesh>();
    for (int half = 0; half < 2 * kStripes; ++half) {
        // A stripe is two quads wide: halves 0 and 1 take the colour, 2 and 3 the cream.
        const Color paint = half / 2 % 2 == 0 ? color : kCream;
        const float from = half / 2.f, to = from + 0.5f;
        for (int step = 0; step < kSteps; ++step) {
            wheel->AddQuad({point(from, step, paint), point(from, step + 1, paint), point(to, step + 1, paint),
                            point(to, step, paint)});
        }
    }
    return wheel;
}

MeshPtr Lollipop(Color color, float height) {
    MeshBuilder mesh(8);
    // The stick ends 1 inside the head's lower edge: at height 11 it runs from -1 to 9, and the
    // head from 8 to 14. It stands 0.3 back so that it does not pierce the disc.
    mesh.Lathe({{0.25f, -1}, {0.25f, height - 2}}).At(0, 0, 0.3f).Colored(kCream);
    mesh.Add(*Pinwheel(color)).At(0, height, 0).Scaled(Vec3(3)).Glowing(0.12f);
    return mesh.Build();
}

MeshPtr CandyCane() {
    constexpr int kBands = 17, kStraight = 9;
    MeshBuilder mesh(8);
    for (int i = 0; i < kBands; ++i) {
        // Bands 0 to 9 rise straight, 1.3 apart. From band 10 on each turns 28 degrees further, up
        // to 196 at band 16.
        const float turn = std::max(0, i - kStraight) * 28.f;
        // Gives no offset while the turn is 0, then an arc of radius 2 about a centre on the -x
        // side, so the hook bends towards the track.
        const Vec3 bend = FromEuler({0, 0, turn}) * Vec3(2, 0, 0) - Vec3(2, 0, 0);
        // A band is 1.36 tall on a pitch of 1.3, so neighbours overlap and leave no gap. A ball
        // closes the end of the hook.
        Solid& band = i + 1 < kBands ? mesh.Lathe({{0.65f, -0.68f}, {0.65f, 0.68f}}) : mesh.Sphere(0.68f);
        band.At(bend + Vec3(0, 1.3f * std::min(i, kStraight), 0)).Turned(0, 0, turn).Colored(i % 2 ? kCream : kCherry);
    }
    return mesh.Build();
}

MeshPtr IceCream(const Palette& palette) {
    MeshBuilder mesh(14);
    mesh.Lathe({{0.3f, -1}, {2.1f, 7}}).Gradient(kWafer * palette.bright, kWafer);
    mesh.Ellipsoid({2.5f, 2.1f, 2.5f}).At(0, 7.8f, 0).Colored(palette.neon);
    mesh.Ellipsoid({2.1f, 1.9f, 2.1f}).At(0, 10.4f, 0).Colored(Lerp(palette.neonTwo, kCream, 0.4f));
    mesh.detail = 8;
    mesh.Sphere(0.6f).At(0, 12.7f, 0).Colored(kCherry).Glowing(0.4f);
    return mesh.Build();
}

MeshPtr Doughnut(Color icing) {
    MeshBuilder mesh(16);
    mesh.Torus(1.7f, 0.95f).Painted([=](Vec3 at) { return at.z < -0.2f ? icing : kWafer; });
    for (int i = 0; i < 12; ++i) {
        // The radii 1.45, 1.7 and 1.95 take turns, and depth -1 lies just before the ring, whose
        // surface reaches -0.95. The turns of 77 degrees look scattered, yet come out the same on
        // every build.
        const Vec3 at = FromEuler({0, 0, 30.f * i}) * Vec3(1.45f + 0.25f * (i % 3), 0, -1);
        mesh.Quad({0.5f, 0.17f})
            .At(at)
            .Turned(0, 0, 77.f * i)
            .Colored(i % 2 ? kCream : Color::Hex(0xffe36a))
            .Glowing(0.3f);
    }
    return mesh.Build();
}

// Bakes the turn into a new mesh, because AddAvenue gives its props a place and a scale but no
// rotation.
MeshPtr Tilted(const MeshPtr& model, Vec3 degrees) {
    MeshBuilder mesh;
    mesh.Add(*model).Turned(degrees);
    return mesh.Build();
}

void DrawMoon(MeshBuilder& view, const Palette& palette) {
    DrawSun(view, palette);
    // Has to follow DrawSun, which leaves the detail at 56.
    view.detail = 18;
    const Color crater = Lerp(palette.sunBottom, palette.sunTop, 0.25f);
    for (const Vec3& spot :
         {Vec3(-11, 12, 5), Vec3(12, 15, 3), Vec3(15, 2, 4.5f), Vec3(-17, -1, 2.6f), Vec3(1, 20, 2)}) {
        // Lies 2 before the disc, which would otherwise hide it. A spot's third number is its
        // radius: the first centre is 13.8 from the middle, so with its radius of 5 it stays
        // within the disc's 23.
        view.Disc(spot.z).At(kSun + Vec3(0.85f * spot.x, 0.85f * spot.y, -2)).Colored(crater).Glowing(0.4f);
    }
}

void AddSweets(Node& landscape, const Palette& palette) {
    MeshBuilder view;
    DrawMoon(view, palette);
    for (int layer = 0; layer < 2; ++layer) {
        const Color top = Lerp(palette.sky, palette.bright, 0.2f + 0.3f * layer);
        DrawRidge(view, layer, top, palette.horizon, [=](float x) {
            // Runs from -1 to 1 across each puff, 27 wide on layer 0 and 21 on layer 1. glm::fract
            // stays within 0 to 1 for negative x too, so the root below never gets a negative
            // number.
            const float puff = 2 * glm::fract(x / (27.f - 6 * layer) + 0.5f * layer) - 1;
            // Sets round tops 8 high on slopes that climb away from the middle: on layer 0, x =
            // 13.5 gives 4.05 + 8 - 3 = 9.05.
            return std::abs(x) * (0.3f - 0.14f * layer) + 8 * std::sqrt(1 - puff * puff) - 3;
        });
    }
    AddDistantView(landscape, view);

    AddAvenue(landscape, {.meshes = {Lollipop(palette.neon, 11), CandyCane(), Lollipop(palette.neonTwo, 8),
                                     IceCream(palette), Lollipop(kCherry, 14)},
                          .count = 8,
                          .aside = {14, 22},
                          .scale = {0.9f, 1.2f}});
    AddAvenue(landscape,
              {.meshes = {Puff(palette.mid, palette.bright)}, .count = 7, .aside = {14, 24}, .scale = {4, 6}});
    MeshBuilder star;
    star.Star(1.5f, 0.75f, 0.9f).Turned(0, 20, 15).Colored(Color::Hex(0xffe36a)).Glowing(0.6f);
    AddAvenue(landscape, {.meshes = {Tilted(Doughnut(palette.neon), {25, 25, 0}), star.Build(),
                                     Tilted(Doughnut(palette.neonTwo), {-15, 30, 0})},
                          .count = 3,
                          .aside = {20, 34},
                          .height = {20, 30}});
}

// The 2D view rises between two banks of candyfloss with sweets stuck in them.
void AddFloss(Node& flat, const Palette& palette) {
    // The fixed seed gives the same banks on every build. Adding or removing a draw changes all
    // that follow it.
    RandomStream random(4);
    MeshBuilder back(20), front(20);
    const std::array sweets{Lollipop(palette.neon, 7), Doughnut(palette.neonTwo), Lollipop(palette.neonTwo, 7),
                            Doughnut(palette.neon), Lollipop(kCherry, 7)};
    for (int i = 0; i < 30; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        // Centres run from -9.67 to 9.67 in steps of 0.67. The next repeat, 20 further on, starts
        // at 10.33 and so keeps the spacing across the seam.
        const float y = (i - 14.5f) * kFlatPeriod / 30;
        // Each pair of discs lies 0.03 behind the last, so overlapping discs of a bank do not
        // share a depth.
        const float z = 0.03f * i;
        back.Disc(random.Float(1, 1.6f)).At(side * 3.5f, y, z).Gradient(palette.dark, palette.mid);
        front.Disc(random.Float(0.75f, 1.05f)).At(side * 3.95f, y, z).Gradient(palette.mid, palette.bright);
        if (i % 3 != 0) continue;
        back.Add(Emblems::Star())
            .At(random.Float(-1.7f, 1.7f), y, 2)
            .Turned(0, 0, 23.f * i)
            .Scaled(Vec3(random.Float(0.25f, 0.5f)))
            .Colored(Lerp(palette.mid, palette.bright, 0.4f));
        // Takes the five sweets in turn. Odd kinds are the doughnuts, which sit further in than
        // the lollipops, so the order of the array and the test below belong together.
        const int kind = i / 3 % 5;
        front.Add(*sweets[kind])
            .At(side * (kind % 2 ? 3.15f : 3.7f), y, -1)
            .Turned(0, 0, side * 35)
            .Scaled(Vec3(0.16f));
    }
    AddFlatLayer(flat, back, 0.3f);
    AddFlatLayer(flat, front, 0.7f);
    AddFlatDrift(flat, ParticleSprite::Sparkle, kCream, {0.1f, 0.35f});
}

// The initialisers have to keep the order of Palette's members. Here mid and bright colour the
// candyfloss, neon and neonTwo the sweets.
constexpr Palette kBlueberry{.zenith = Color::Hex(0x0e0c44),
                             .sky = Color::Hex(0x3b32a8),
                             .horizon = Color::Hex(0x9468e0),
                             .sunTop = Color::Hex(0xfffbe6),
                             .sunBottom = Color::Hex(0xffd2c0),
                             .groundNear = Color::Hex(0x191258),
                             .groundFar = Color::Hex(0x5a3ab8),
                             .groundPattern = Color::Hex(0xf2a0f0),
                             .dark = Color::Hex(0x2a1e7c),
                             .mid = Color::Hex(0x6444c0),
                             .bright = Color::Hex(0xf0a8ec),
                             .neon = Color::Hex(0xff7cc4),
                             .neonTwo = Color::Hex(0x62dcff),
                             .pad = Color::Hex(0x86ffd0),
                             .padSide = Color::Hex(0x14a48c),
                             .accent = Color::Hex(0xffe36a),
                             .accentSide = Color::Hex(0xf0941e)};

constexpr Palette kRaspberry{.zenith = Color::Hex(0x240a48),
                             .sky = Color::Hex(0x96228c),
                             .horizon = Color::Hex(0xff8e96),
                             .sunTop = Color::Hex(0xfffbe6),
                             .sunBottom = Color::Hex(0xffd8a0),
                             .groundNear = Color::Hex(0x24104e),
                             .groundFar = Color::Hex(0x7c2a9c),
                             .groundPattern = Color::Hex(0xffa8dc),
                             .dark = Color::Hex(0x441670),
                             .mid = Color::Hex(0x9a38a8),
                             .bright = Color::Hex(0xffb8dc),
                             .neon = Color::Hex(0x6cf0d0),
                             .neonTwo = Color::Hex(0xffc458),
                             .pad = Color::Hex(0x8ae8ff),
                             .padSide = Color::Hex(0x2a7ce0),
                             .accent = Color::Hex(0xffe878),
                             .accentSide = Color::Hex(0xe88e1c)};

}  // namespace

const Place kCandySky{{kBlueberry, kRaspberry}, "groundClouds", AddSweets, AddFloss};

}  // namespace qv
