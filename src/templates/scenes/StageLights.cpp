/*
 * Builds the glowing parts of a stage for one theme: side lines, streak stars, theme bursts, and a
 * portal that is a ring in the 3D view and a set of hoops in the flat one. There is one entry
 * point for each view. Both hang their nodes under the given view and append them to the lists of
 * the ThemeController, while the line materials go to the MusicEffect. Streaks start switched off
 * and bursts wait to be played. Positions in the lists follow the order of the calls, and
 * allThemeTargetEffect is filled from both entry points.
 */
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/mesh/MeshBuilder.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "platform/motion/Animator.h"
#include "run/effects/MusicEffect.h"
#include "run/view/ThemeController.h"
#include "templates/scenes/Scenery.h"
#include "templates/scenes/Views.h"
#include "templates/track/Emblems.h"

namespace qv {
namespace {

// Applied to the ring's node, so a radius of 3.1 in the mesh comes out as 6.2 in the view.
constexpr float kRingScale = 2;
constexpr float kRingRadius = 3.1f;
// Where the theme controller brings a 2D frame for a cut, and where it parks it.
constexpr float kFrameCutDepth = 13.25f;
constexpr Vec3 kFrameParked{0, 14, 47.9f};

// A place along a line of the track: its depth, half its width, and its opacity.
struct LineStop {
    float depth, halfWidth, alpha;
};

// The base colour is white so that the colours painted on the mesh come through unchanged, and fog
// is turned off so that a portal far down the track does not fade into it.
MaterialPtr Neon(Blend blend = Blend::Opaque) {
    MaterialPtr neon = Material::Unlit(Color::White(), blend);
    neon->glow = 1;
    neon->SetFloat("Fog", 0);
    return neon;
}

// Shapes the line at +aside only and leaves its twin at -aside to Mirrored. Stops must be listed
// in order of depth, and the loop makes one quad for each neighbouring pair, so an empty list or a
// single stop gives no quads.
MeshRenderer& AddLines(Node& view, MusicEffect& music, float aside, const std::vector<LineStop>& stops, Color color) {
    Mesh line;
    // Here u goes across the line, from 0 at the inner edge to 1 at the outer one. With aside 3.2
    // and a half width of 0.4, x goes from 2.8 to 3.6.
    const auto corner = [&](const LineStop& stop, float u) {
        Vertex vertex{.position = {aside + (2 * u - 1) * stop.halfWidth, -0.2f, stop.depth}, .uv = {u, 0}};
        vertex.SetColor(color.WithAlpha(stop.alpha));
        return vertex;
    };
    // In short pieces, or the taper would bend the line's core.
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        line.AddQuad({corner(stops[i], 0), corner(stops[i + 1], 0), corner(stops[i + 1], 1), corner(stops[i], 1)});
    }
    MeshBuilder lines;
    lines.Add(line).Mirrored();
    const MaterialPtr material = Material::Make("rail", Blend::Alpha);
    material->glow = 0.6f;
    // The music effect shares this material with the mesh, so what it changes there shows on both
    // lines at once.
    music.m_materialList.push_back(material);
    return AddMesh(view, "Lines", lines.Build(), material);
}

MeshPtr BeatBars(const Palette& palette) {
    constexpr int kBars = 48;
    auto bars = std::make_shared<Mesh>();
    for (int bar = 0; bar < kBars; ++bar) {
        // The float 360.f keeps the fraction: bar 1 turns by 7.5 degrees, where whole numbers
        // would give 7.
        const Quat turn = FromEuler({0, 0, 360.f * bar / kBars});
        // The whole part of the texture's u is the bar's number and the fraction is the place
        // across it, so bar 12 covers 12 to 13. Along the bar, v goes from 0 at radius 3.4 to 1 at
        // radius 5.1.
        const auto corner = [&](float u, float v) {
            Vertex vertex{.position = turn * Vec3((u - 0.5f) * 0.26f, kRingRadius + 0.3f + 1.7f * v, 0),
                          .uv = {bar + u, v}};
            // They thin out towards the top, where the texts stand.
            const float alpha = 1 - 0.8f * glm::smoothstep(0.4f, 0.85f, (turn * Vec3(0, 1, 0)).y);
            // The y of the turned up vector is the cosine of the bar's angle. Bar 0 has 1 and
            // drops to an opacity of 0.2, bar 6 at 45 degrees has 0.71 and gets about 0.39, and
            // bars below 0.4 stay fully opaque.
            vertex.SetColor(Lerp(palette.neonTwo, Color::White(), 0.5f * v).WithAlpha(alpha));
            return vertex;
        };
        bars->AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
    bars->Changed();
    return bars;
}

// The pulse scales the inner Beat node and not the ring itself. Its keys rest at 1, which on the
// ring would undo kRingScale and leave it at half its size.
void AddRing(ThemeController& themes, Node& view, const Palette& palette) {
    Node& ring = view.AddChild("Ring").SetLocalPosition(Views::kRing).SetLocalScale(kRingScale);
    Node& beat = ring.AddChild("Beat");
    MeshBuilder tube(64);
    tube.Ring(kRingRadius - 0.11f, kRingRadius + 0.11f).Colored(palette.neon);
    // A thin, whiter core over the wide tube. It stands 0.05 nearer to the camera, or the two
    // would share a plane and flicker.
    tube.Ring(kRingRadius - 0.03f, kRingRadius + 0.03f)
        .At(0, 0, -0.05f)
        .Colored(Lerp(palette.neon, Color::White(), 0.7f));
    AddMesh(beat, "Tube", tube.Build(), Neon());

    const MaterialPtr bars = Material::Make("beatBars", Blend::Alpha);
    bars->glow = 0.7f;
    themes.allPlane.push_back(AddMesh(beat, "Bars", BeatBars(palette), bars));

    auto& animator = ring.Add<Animator>();
    animator.AddState("Normal");
    // One beat: the ring swells to 1.08 within 0.06 seconds and settles by 0.45, while Pulse peaks
    // at 0.05 and dies away to 0. The callback holds its own pointer to the material, which
    // therefore lives as long as the callback does.
    animator.AddState("Quan", 0.45f)
        .Scale(beat, {{0, 1}, {0.06f, 1.08f, Ease::OutQuad}, {0.45f, 1}})
        .Float([bars](float pulse) { bars->SetFloat("Pulse", pulse); }, {{0, 0.5f}, {0.05f, 1}, {0.45f, 0}});
    // The ring and its animator are appended together, so that the same index finds both.
    themes.all3DPortal.push_back(ring);
    themes.all3DPortalAnimator.push_back(animator);
}

// Stars stream along both lines while a streak lasts.
void AddStreak(ThemeController& themes, Node& view, const Palette& palette, int theme, float aside, float length) {
    Node& streak = view.AddChild("Streak");
    for (const float x : {-aside, aside}) {
        // The turn of -90 degrees about x lays the long y side of the emitter's box along the
        // track. Centred at half the length, it covers depths from 0 to length, or 0 to 26 in the
        // 3D view.
        Node& stream = streak.AddChild("Stars").SetLocalPosition({x, 0.2f, length / 2}).SetLocalEuler({-90, 0, 0});
        stream.Add<ParticleSystem>().Configure({.rate = 26,
                                                .loop = true,
                                                .shape = EmitterShape::Box,
                                                .spread = 3,
                                                .boxSize = {0.5f, length, 0.8f},
                                                .lifetime = {0.6f, 1},
                                                .speed = {5, 9},
                                                .size = {0.18f, 0.38f},
                                                .rotation = {0, 360},
                                                .spin = {-200, 200},
                                                .sizeOverLife = {0, 1, 1, 0.8f, 0},
                                                .colorOverLife = {},
                                                .palette = {Color::Hex(0xffe27a), Color::White(), palette.neon},
                                                .sprite = ParticleSprite::Star,
                                                .blend = Blend::Alpha});
    }
    streak.SetActive(false);
    (theme == 0 ? themes.allPerfectThemeOne : themes.allPerfectThemeTwo).push_back(streak);
}

// A flash, a wave and a spray of stars in the new theme's colours, in the node's xz plane.
ParticleSystem& AddThemeBurst(Node& at, const Palette& palette, float radius) {
    auto& wave = at.Add<ParticleSystem>().Configure({.burst = 1,
                                                     .playOnEnable = false,
                                                     .lifetime = 0.55f,
                                                     .size = 2 * radius,
                                                     .sizeOverLife = {0.15f, 0.6f, 0.85f, 1},
                                                     .colorOverLife = {Color::White(), Color::White(0)},
                                                     .startColor = palette.neon,
                                                     .facing = ParticleFacing::Ground,
                                                     .sprite = ParticleSprite::Ring});
    at.AddChild("Stars").Add<ParticleSystem>().Configure({.burst = 28,
                                                          .playOnEnable = false,
                                                          .shape = EmitterShape::Circle,
                                                          .radius = 0.2f * radius,
                                                          .spread = 90,
                                                          .lifetime = {0.6f, 1},
                                                          .speed = {1.2f * radius, 2.6f * radius},
                                                          .size = {0.05f * radius, 0.11f * radius},
                                                          .spin = {-300, 300},
                                                          .drag = 3,
                                                          .palette = {palette.neon, palette.neonTwo, Color::White()},
                                                          .sprite = ParticleSprite::Star,
                                                          .blend = Blend::Alpha});
    return wave;
}

void AddFrame(ThemeController& themes, Node& view, const Palette& palette) {
    Node& frame = view.AddChild("Frame").SetLocalPosition(kFrameParked);
    MeshBuilder hoops(48);
    for (int i = 0; i < 3; ++i) {
        // The hoops start at radii 1.7, 2.3 and 2.9 and grow thicker outwards: 0.08, 0.14 and 0.2.
        const float radius = 1.7f + 0.6f * i;
        hoops.Ring(radius, radius + 0.08f + 0.06f * i).Colored(i == 1 ? palette.neonTwo : palette.neon);
    }
    for (int i = 0; i < 10; ++i) {
        // The ten stars sit 36 degrees apart at radius 2.65, in the gap between the middle hoop,
        // which ends at 2.44, and the outer one.
        hoops.Add(Emblems::Star()).At(FromEuler({0, 0, 36.f * i}) * Vec3(0, 2.65f, 0)).Scaled(Vec3(0.34f));
    }
    // The offset makes up for the cut depth. It is 3.5 - 13.25 = -9.75, so a frame brought to
    // 13.25 has its hoops at 3.5, right under the flat camera. Change one depth and the other must
    // follow.
    const Vec3 centre{0, -0.1f, Views::kFlatEye.z - kFrameCutDepth};
    // The hoops are shaped in the xy plane, so they are laid flat to face a camera that looks
    // straight down.
    AddMesh(frame, "Hoops", hoops.Build(), Neon(), centre).node().SetLocalEuler({90, 0, 0});
    themes.all2DPortal.push_back(frame);
}

}  // namespace

void AddStageLights(ThemeController& themes, MusicEffect& music, Node& view, const Palette& palette, int theme) {
    constexpr float kAside = 3.2f;
    std::vector<LineStop> stops;
    // The 21 stops widen the line from a half width of 0.35 at -4 to 0.83 at 36. Opacity holds at
    // 1 up to depth 16, is 0.5 at 26 and reaches 0 at the last stop, so the line has no visible
    // end.
    for (float depth = -4; depth <= 36; depth += 2) {
        stops.push_back({depth, 0.4f + 0.012f * depth, 1 - glm::smoothstep(16.f, 36.f, depth)});
    }
    themes.allLine.push_back(AddLines(view, music, kAside, stops, palette.neon));
    AddRing(themes, view, palette);
    AddStreak(themes, view, palette, theme, kAside, 26);

    // The burst is made in the xz plane, and the turn stands it upright at the ring, facing the
    // camera.
    Node& far = view.AddChild("ThemeEffect").SetLocalPosition(Views::kRing).SetLocalEuler({-90, 0, 0});
    themes.allThemeEffect.push_back(AddThemeBurst(far, palette, 26));
    themes.allThemeTargetEffect.push_back(AddThemeBurst(view.AddChild("ThemeTargetEffect"), palette, 5));
}

void AddFlatStageLights(ThemeController& themes, MusicEffect& music, Node& view, const Palette& palette, int theme) {
    constexpr float kAside = 2.72f;
    // Width and opacity are constant here, so there is no taper and one long piece will do. These
    // lines are not entered in allLine, and only their material is handed on.
    AddLines(view, music, kAside, {{-6, 0.22f, 0.7f}, {13, 0.22f, 0.7f}}, palette.neon);
    AddFrame(themes, view, palette);
    AddStreak(themes, view, palette, theme, kAside, 14);
    themes.allThemeTargetEffect.push_back(AddThemeBurst(view.AddChild("ThemeTargetEffect"), palette, 6));
}

}  // namespace qv
