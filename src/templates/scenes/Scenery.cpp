/*
 * Builds the world of a level on the rig: two views with two themes each, of which all but the
 * first theme of the 3D view start hidden. Each deep view has a sky, and a ground and the place's
 * landscape under a tilting node; each flat view has a sky and the place's flat scenery. The place
 * supplies colours and shapes, the theme controller receives the nodes to switch, and the music
 * effect receives the ground and flat sky materials. The cameras are posed from the same Views
 * constants that the scenery uses, so the two must change together.
 */
#include "templates/scenes/Scenery.h"

#include "platform/audio/AudioSource.h"
#include "platform/graphics/Environment.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/camera/VirtualCamera.h"
#include "run/effects/MusicEffect.h"
#include "run/view/CameraUtility.h"
#include "run/view/ThemeController.h"
#include "templates/scenes/Landscape.h"
#include "templates/scenes/Views.h"
#include "templates/track/DrawnPose.h"

namespace qv {
namespace {

MaterialPtr AddSky(Node& view, const Palette& palette) {
    const MaterialPtr sky = Material::Sky("placeSky");
    sky->SetColor("Zenith", palette.zenith)
        .SetColor("Middle", palette.sky)
        .SetColor("Horizon", palette.horizon)
        .SetColor("Halo", palette.sunBottom)
        .SetFloat("Stars", palette.stars);
    AddMesh(view, "Sky", Mesh::Quad(), sky);
    return sky;
}

// The land and the sky fall away from the track until the sun stands behind the ring, however high the camera is. That
// brings the horizon down to where the landings lead.
Node& AddTilt(Node& view, const MaterialPtr& sky) {
    Node& tilt = view.AddChild("Tilt").SetLocalPosition(Views::kEye);
    tilt.Add<DrawnPose>([sky](Node& node, Camera& camera) {
        // Taken in the view's own space, so the result does not depend on where the rig stands or
        // turns.
        const Vec3 eye = node.Parent()->ToLocal(camera.node().Position());
        const auto rise = [](Vec3 line) { return glm::degrees(std::atan2(line.y, line.z)); };
        // The sun's place with no tilt, seen from the camera: the landscape hangs kEyeHeight below
        // the tilt node, which sits at kEye.
        const Vec3 toSun = Landscape::kSun - Vec3(0, Landscape::kEyeHeight, 0) + Views::kEye - eye;
        // A positive pitch lowers what lies ahead. With the sun 5 degrees up and the ring 10
        // degrees down, the pitch is 5 - (-10) = 15.
        const Quat turn = FromEuler({rise(toSun) - rise(Views::kRing - eye), 0, 0});
        node.SetLocalRotation(turn);
        // The sky mesh hangs under the view and not under the tilt, so its material has to be told
        // of the turn.
        sky->SetVector("Up", {turn * Vec3(0, 1, 0), 0}).SetVector("ToSun", {turn * Normalized(toSun), 0});
    });
    return tilt;
}

MaterialPtr AddGround(Node& landscape, const char* shader, const Palette& palette) {
    const MaterialPtr material = Material::Make(shader);
    material->order = 1;  // After what stands on it, which hides much of it.
    material->SetColor("Near", palette.groundNear)
        .SetColor("Far", palette.groundFar)
        .SetColor("Horizon", palette.horizon)
        .SetColor("Pattern", palette.groundPattern)
        .SetColor("Halo", palette.sunBottom);
    MeshBuilder ground;
    // Drawn upright, then laid flat, so y turns into the distance: 50 wide at the near edge, 320
    // at the horizon, as the field of view widens.
    ground.Polygon({{-25, 0}, {25, 0}, {160, Landscape::kHorizon}, {-160, Landscape::kHorizon}}).Turned(90, 0, 0);
    AddMesh(landscape, "Ground", ground.Build(), material);
    return material;
}

void AddDeepView(Node& view, MusicEffect& music, const Place& place, const Palette& palette) {
    auto& air = view.Add<Environment>();
    air.toLight = {-0.35f, 0.75f, -0.55f};
    air.fog = Lerp(palette.horizon, palette.sky, 0.4f).WithAlpha(0.85f);
    air.fogStart = 42;
    air.fogEnd = 210;

    Node& tilt = AddTilt(view, AddSky(view, palette));
    Node& landscape = tilt.AddChild("Landscape").SetLocalPosition({0, -Landscape::kEyeHeight, 0});
    music.m_materialList.push_back(AddGround(landscape, place.groundShader, palette));
    place.addLandscape(landscape, palette);
}

void AddFlatView(Node& view, MusicEffect& music, const Place& place, const Palette& palette) {
    view.Add<Environment>().toLight = {-0.3f, 0.85f, 0.3f};
    const MaterialPtr sky = Material::Sky("flatSky");
    sky->SetColor("Bottom", palette.groundNear)
        .SetColor("Top", Lerp(palette.groundFar, palette.groundNear, 0.15f))
        .SetColor("Sides", Lerp(palette.groundFar, palette.groundPattern, 0.25f));
    AddMesh(view, "Sky", Mesh::Quad(), sky);
    music.m_materialList.push_back(sky);
    // Turned by 90 degrees, the scenery's y runs along the track and its z downwards, which gives
    // addFlatScenery the axes Place promises, under a camera that looks straight down.
    Node& flat = view.AddChild("Flat").SetLocalPosition({0, -3, Views::kFlatEye.z}).SetLocalEuler({90, 0, 0});
    place.addFlatScenery(flat, palette);
}

void Pose(VirtualCamera& camera, Vec3 position, float pitch) {
    camera.node().SetLocalPosition(position).SetLocalEuler({pitch, 0, 0});
    camera.fieldOfView = Views::kFieldOfView;
}

}  // namespace

void AddScenery(ThemeController& themes, AudioSource& song, const Place& place) {
    Node& rig = themes.node();
    auto& music = rig.Add<MusicEffect>();
    music.m_anudio = song;
    music.m_sampleOffset = 0;  // The bass and the drums.
    music.m_sampleRate = 4;
    music.m_emissionRate = 14;

    Node& deep = rig.AddChild("View3D");
    Node& flat = rig.AddChild("View2D");
    themes.all3DTheme = {deep};
    themes.all2DTheme = {flat};
    for (int theme = 0; theme < kThemeCount; ++theme) {
        const Palette& palette = place.themes[theme];
        Node& deepTheme = deep.AddChild("Theme");
        Node& flatTheme = flat.AddChild("Theme");
        (theme == 0 ? themes.allThemeOne : themes.allThemeTwo) = {deepTheme, flatTheme};
        AddDeepView(deepTheme, music, place, palette);
        AddStageLights(themes, music, deepTheme, palette, theme);
        AddFlatView(flatTheme, music, place, palette);
        AddFlatStageLights(themes, music, flatTheme, palette, theme);
    }
    // Only after the loop are the lists full. Themes and views are separate switches, so theme two
    // is off in both views, and the 2D view is off in both themes.
    SetActive(themes.allThemeTwo, false);
    flat.SetActive(false);

    // The ring holds back until the portal is close, so that it does not distract from the last landings.
    themes.animationCurve = {{0, 0}, {0.6f, 0.05f}, {0.85f, 0.25f}, {1, 1}};
    themes.animationCurve2DMove = {{0, 0}, {0.3f, 0.75f}, {1, 1}};
    themes.animationCurve2DMove_One = {{0, 0}, {0.7f, 0.25f}, {1, 1}};
}

void PoseCameras(CameraUtility& cameras, Node& rig) {
    Pose(*cameras.c3D, Views::kEye, Views::kPitch);
    Pose(*cameras.closeUp, Views::kCloseEye, Views::kClosePitch);
    Pose(*cameras.cTrans, {0, 4.8f, -6.2f}, 17);
    Pose(*cameras.c2D, Views::kFlatEye, 90);
    cameras.c2D->orthographic = true;
    cameras.c2D->orthographicSize = Views::kFlatHalfHeight;
    // The others stay behind at the finish; this one goes on with the cat.
    cameras.cEnd->node().SetParent(&rig, Node::Keep::LocalPose);
    Pose(*cameras.cEnd, {0, 1.5f, -4.6f}, 3);
    // The first curve starts slowly, 0.35 at half way; the second quickly, 0.6 at 0.4.
    cameras.animationCurveOne = {{0, 0}, {0.5f, 0.35f}, {1, 1}};
    cameras.animationCurveTwo = {{0, 0}, {0.4f, 0.6f}, {1, 1}};
}

}  // namespace qv
