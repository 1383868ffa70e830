/*
 * Registers one builder per place in kPlaces; running a builder fills a scene with nodes and wires
 * them to each other. The GameController node comes first, and later steps store the song,
 * cameras, railway and theme controller in its fields, which the steps after them read back. So
 * the order matters: cameras and rig must exist before they are posed, and the theme controller
 * before the scenery fills it.
 */
#include "templates/scenes/LevelScene.h"

#include <fmt/format.h>

#include "platform/audio/AudioSource.h"
#include "platform/graphics/Bloom.h"
#include "platform/graphics/camera/CameraBrain.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/controls/TextField.h"
#include "run/audio/MusicPlayer.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/rig/Railway.h"
#include "run/view/CameraUtility.h"
#include "run/view/ThemeController.h"
#include "shell/startup/Launch.h"
#include "templates/cats/ModelView.h"
#include "templates/kit/Kit.h"
#include "templates/scenes/Scenery.h"
#include "templates/track/TrackElements.h"

namespace qv {
namespace {

CameraUtility& AddCameras(Node& scene) {
    Node& root = scene.AddChild("Cameras");
    auto& cameras = root.Add<CameraUtility>();
    cameras.c3D = root.AddChild("c3D").Add<VirtualCamera>();
    cameras.cTrans = root.AddChild("cTrans").Add<VirtualCamera>();
    cameras.c2D = root.AddChild("c2D").Add<VirtualCamera>();
    cameras.cEnd = root.AddChild("cEnd").Add<VirtualCamera>();
    cameras.closeUp = root.AddChild("closeUp").Add<VirtualCamera>();
    cameras.ShowHideCamera(true, false, false, false);

    Node& eye = root.AddChild("Main Camera");
    // All layers but kModelViewLayer are drawn, so what lies on that layer stays out of this
    // camera's picture.
    eye.Add<Camera>().layerMask = ~(1u << kModelViewLayer);
    cameras.brain = eye.Add<CameraBrain>();
    return cameras;
}

// Where a developer types another steering speed.
TextField& AddSlideSpeedField(Node& scene) {
    Node& canvas = scene.AddChild("DeveloperCanvas");
    canvas.Add<Canvas>(1);
    Image& well = kit::Panel(kit::Bottom(canvas), "ip1", kit::kWell, {420, 210}, {200, 96});
    well.takesPointer = true;
    auto& field = well.node().Add<TextField>();
    field.label = kit::Label(well.node(), "label", "", kit::Body, {}, {170, 0});
    return field;
}

void BuildLevelScene(Node& scene, const Place& place) {
    auto& controller = scene.AddChild("GameController").Add<GameControllerForRuntime>();
    controller.Volume = scene.AddChild("Volume").Add<Bloom>().node();
    Node& song = scene.AddChild("Song");
    controller.maudioSource = song.Add<AudioSource>();
    controller.mplayer = song.Add<MusicPlayer>(*controller.maudioSource);
    controller.mainCamera = AddCameras(scene);

    Node& rig = scene.AddChild("Railway");
    controller.railway = rig.Add<Railway>();
    controller.themeController = rig.Add<ThemeController>();
    // Needs all five virtual cameras from AddCameras, and the rig, because it moves cEnd under it.
    PoseCameras(*controller.mainCamera, rig);
    AddWorldTexts(*controller.themeController, controller.mainCamera->brain->node());
    AddScenery(*controller.themeController, *controller.maudioSource, place);
    AddTrackElements(scene, place);

    Node& canvas = scene.AddChild("UIRoot");
    canvas.tag = "UIRoot";
    canvas.Add<Canvas>();
    // Outside a debug launch no field is built, and ip1 keeps whatever value Railway gave it.
    if (Vantelo::Kv::Launch::IsDebug()) controller.railway->ip1 = AddSlideSpeedField(scene);
}

}  // namespace

void RegisterLevelScenes() {
    for (std::size_t index = 0; index < kPlaces.size(); ++index) {
        // Names count from 1 and places from 0, so index 0 becomes "Quorvina1" with kNeonCity. The
        // index is captured by value because the builder can run after the loop variable is gone.
        Scenes::Register(fmt::format("Quorvina{}", index + 1),
                         [index](Node& scene) { BuildLevelScene(scene, *kPlaces[index]); });
    }
}

}  // namespace qv
