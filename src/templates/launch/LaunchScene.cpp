/*
 * Assembles the launch scene from child nodes that carry the managers, the services and the
 * loading canvas. Switches and keys are copied out of the settings while the components are
 * created, so a later change of the settings does not reach them from here. BuildLaunchScene fixes
 * the order in which the parts come into being.
 */
#include "templates/launch/LaunchScene.h"

#include "platform/graphics/camera/Camera.h"
#include "platform/settings/Settings.h"
#include "platform/widgets/Canvas.h"
#include "services/ads/ADUtility.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AppsFlyerUtility.h"
#include "services/analytics/FirebaseUtility.h"
#include "services/device/HeadphoneCheckController.h"
#include "shell/assets/AAManager.h"
#include "shell/startup/GameManager.h"
#include "shell/startup/Launch.h"
#include "shell/state/GameCacheData.h"
#include "templates/kit/Style.h"

namespace qv {
namespace {

// Over every screen of a level, and under the advertisements.
constexpr int kLoadingOrder = 100;

void AddLauncher(Node& scene) {
    const Settings::Developer& switches = Settings::Current().developer;
    auto& launch = scene.AddChild("Launch").Add<Vantelo::Kv::Launch>();
    launch.isDebug = switches.isDebug;
    launch.themeIndex = switches.themeIndex;
    launch.Auto = switches.autoPlay;
    launch.ShowFPS = switches.ShowFPS;
}

void AddGameManager(Node& scene) {
    auto& camera = scene.AddChild("cameraWeDontUse").Add<Camera>();
    camera.clearColor = kit::kInk;
    // With no layer to draw, this camera only clears to the ink colour.
    camera.layerMask = 0;

    Node& node = scene.AddChild("GameManager");
    // The manager is handed the camera made above, so the camera has to exist first.
    node.Add<Vantelo::Kv::GameManager>().cameraWeDontUse = camera;
    node.Add<HeadphoneCheckController>();
}

void AddServices(Node& scene) {
    Node& ads = scene.AddChild("Advertising");
    ads.Add<ADUtility>();
    ads.Add<AdvertisingVideoController>();

    Node& analytics = scene.AddChild("Analytics");
    auto& attribution = analytics.Add<AppsFlyerUtility>();
    attribution.devKey = Settings::Current().attribution.devKey;
    attribution.appID = Settings::Current().attribution.appId;
    analytics.Add<FirebaseUtility>();
}

void AddLoadingScreen(Node& scene) {
    Node& canvas = scene.AddChild("LoadingCanvas");
    canvas.Add<Canvas>(kLoadingOrder);
    BuildLoadingUIPanel(canvas.AddChild("LoadingUIPanel"));
}

}  // namespace

void BuildLaunchScene(Node& scene) {
    AddLauncher(scene);
    AddGameManager(scene);
    // The lists are read during the build itself, before the asset manager and the loading screen
    // are added.
    scene.AddChild("GameCacheData").Add<GameCacheData>().ReadLists();
    scene.AddChild("AAManager").Add<AAManager>();
    AddLoadingScreen(scene);  // After the store, so that it can report hiding itself.
    AddServices(scene);
}

}  // namespace qv
