/*
 * Dresses the portal as a ring with a swirling pool, and the finish as a chequered line under a
 * balloon arch with a celebration beyond it. The meshes are built once, when the element is
 * dressed. What changes later is set by DrawnPose callbacks just before a camera draws, and these
 * read the railway and the game controller, so both must exist by then.
 */
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/camera/Camera.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/elements/Finish.h"
#include "run/elements/Portal.h"
#include "run/level/TrackMetrics.h"
#include "run/rig/Railway.h"
#include "templates/kit/Style.h"
#include "templates/scenes/Views.h"
#include "templates/track/DrawnPose.h"
#include "templates/track/Emblems.h"
#include "templates/track/TrackEffects.h"
#include "templates/track/TrackLook.h"

namespace qv {
namespace {

constexpr float kPortalRadius = 3;
constexpr std::array kFestive{kit::kPink,           Color::Hex(0xff9a3c), Color::Hex(0xffdc5a),
                              Color::Hex(0x4ee09a), kit::kCyan,           Color::Hex(0x9a74ff)};

void AddWhirlpool(Node& model, const Palette& palette, const TrackLook& look) {
    MeshBuilder frame(40), pool(40);
    frame.Torus(kPortalRadius, 0.2f).Colored(Lerp(palette.neonTwo, Color::White(), 0.3f)).Glowing(0.8f);
    // Ten stars, 36 degrees apart, sit slightly in front of the ring. Each is turned by the same
    // angle as its place, so one tip points outwards.
    for (int i = 0; i < 10; ++i) {
        const Vec3 at = FromEuler({0, 0, 36.f * i}) * Vec3(0, kPortalRadius, -0.3f);
        frame.Star(0.4f, 0.2f, 0.25f).At(at).Turned(0, 0, 36.f * i).Colored(palette.accent).Glowing(0.7f);
    }
    // The pool is a mesh of its own because it needs the swirl material, while the frame uses the
    // shared solid one.
    pool.Disc(kPortalRadius).Colored(palette.horizon);
    const MaterialPtr swirl = Material::Make("swirl");
    swirl->glow = 0.15f;
    swirl->SetColor("Arms", palette.sky);
    AddMesh(model, "Frame", frame.Build(), look.solid);
    AddMesh(model, "Pool", pool.Build(), swirl);
}

MeshPtr FinishLine() {
    constexpr Vec3 kSize = TrackMetrics::kFinish.size;
    constexpr float kCheck = 0.5f, kThickness = TrackLook::kPadThickness;
    MeshBuilder mesh(12);
    mesh.RoundedSlab({kSize.x, kThickness, kSize.z}, 0.3f, 0.09f).At(0, -kThickness / 2, 0).Glowing(0.3f);
    // Counts through 3 rows of 15 squares and draws every second one. As 15 is odd, the pattern
    // shifts by one in the next row: 14 ends the first row and 16 is the second square of the
    // next. The squares float 0.01 above the slab so that the surfaces do not flicker.
    for (int check = 0; check < 45; check += 2) {
        const Vec3 at{(check % 15 - 7) * kCheck, 0.01f, (check / 15 - 1) * kCheck};
        mesh.Quad(Vec2(kCheck)).Turned(90, 0, 0).At(at).Colored(kit::kInk);
    }
    // An arch of balloons, high enough for the camera to pass under.
    constexpr int kBalloons = 29;
    constexpr float kTop = Views::kEye.y + 1.5f;
    for (int i = 0; i < kBalloons; ++i) {
        const float along = 2.f * i / (kBalloons - 1) - 1;
        // Runs from -90 to 90 degrees, in steps that shrink from 1.2 times the even pace at the
        // top to 0.6 at the feet. Balloon 14 of 0 to 28 is exactly at the top. Every second
        // balloon stands 0.25 further back.
        const float angle = kPi / 2 * along * (1.2f - 0.2f * along * along);
        const Vec3 at{3.7f * std::sin(angle), Lerp(0.4f, kTop, std::cos(angle)), i % 2 * 0.25f};
        mesh.Sphere(0.47f).At(at).Colored(kFestive[i % kFestive.size()]).Glowing(0.2f);
    }
    mesh.Star(0.95f, 0.48f, 0.5f).At(0, kTop + 0.3f, -0.5f).Colored(kFestive[2]).Glowing(0.7f);
    return mesh.Build();
}

// The rig runs on for a few seconds after the finish, over this.
MeshPtr Rainbow() {
    constexpr float kLength = 70, kBand = 0.55f;
    MeshBuilder mesh;
    for (std::size_t i = 0; i < kFestive.size(); ++i) {
        // Centres the six bands on x = 0, from -1.375 to 1.375. The rainbow lies just below the
        // track's level, and the stars 0.02 above it.
        const Vec3 at{(i - 2.5f) * kBand, -0.04f, kLength / 2};
        mesh.Quad({kBand, kLength}).Turned(90, 0, 0).At(at).Colored(kFestive[i]).Glowing(0.25f);
    }
    for (float z = 2; z < kLength; z += 2.5f) {
        mesh.Add(Emblems::Star()).Turned(90, 0, 0).Scaled(Vec3(0.4f)).At(1.1f, -0.02f, z).Glowing(0.6f).Mirrored();
    }
    return mesh.Build();
}

// The node starts inactive, so confetti and sound wait until it is switched on. The cannons take
// the railway's depth at each draw and so travel with the rig, while the rainbow stays with the
// finish.
Node& AddCelebration(Node& finish, const TrackLook& look) {
    Node& party = finish.AddChild("Celebration");
    AddMesh(party, "Rainbow", Rainbow(), look.solid);
    Node& cannons = party.AddChild("Cannons");
    cannons.Add<DrawnPose>([](Node& node, Camera&) { node.SetPosition({0, 0, Railway::theRailway->Depth()}); });
    for (const float side : {-1.f, 1.f}) TrackEffects::AddConfetti(cannons, {side * 2.4f, -0.3f, 1.5f}, side * 20);
    TrackEffects::AddSound(party, "finish");
    party.SetActive(false);
    return party;
}

}  // namespace

// Only the way into 2D has a gate on the track: the frames of the 2D view stand for the way back.
void Dress(Portal& portal, const TrackLook& look) {
    Node& gate = portal.node().AddChild("Gate").SetLocalPosition({0, 1.7f, 0.5f});
    std::vector<Ref<Node>> models;
    for (const TrackLook::Theme& theme : look.themes) {
        models.push_back(gate.AddChild("Model"));
        AddWhirlpool(*models.back(), theme.palette, look);
    }
    // A portal neither pops in nor is told of a theme, so it sees to both itself.
    portal.node().Add<DrawnPose>([&portal, &gate, models](Node& node, Camera& camera) {
        // The gate shows only for a portal into 2D, and only to a perspective camera. It grows
        // from nothing at 32 units ahead to full size at 24. The scale goes on the child, because
        // the portal's own node must stay drawable for this callback to run.
        const bool isSeen = portal.CameraType == kView2D && !camera.orthographic;
        const float ahead = node.Position().z - camera.node().Position().z;
        gate.SetLocalScale(isSeen ? Evaluate(Ease::OutBack, InverseLerp(32, 24, ahead)) : 0);
        const int theme = BaseGameController::theCtrl->Theme;
        // The theme is read at each draw, so a change shows without any call to the portal.
        for (int i = 0; i < kThemeCount; ++i) models[i]->SetLocalScale(i == theme ? 1 : 0);
    });
}

void Dress(Finish& finish, const TrackLook& look) {
    AddMesh(finish.node(), "Line", FinishLine(), look.solid);
    finish.goModelEffect = {AddCelebration(finish.node(), look), AddCelebration(finish.node(), look)};
}

}  // namespace qv
