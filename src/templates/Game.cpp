/*
 * Ties the builders of scenes and templates to the names under which the rest of the game asks for
 * them, then starts the first scene.
 */
#include "templates/Game.h"

#include "features/prizes/Celebration.h"
#include "platform/scene/Scenes.h"
#include "services/device/FPSLabel.h"
#include "templates/ads/FrameRateOverlay.h"
#include "templates/cats/Avatar.h"
#include "templates/cats/Boards.h"
#include "templates/features/prizes/PrizeScreens.h"
#include "templates/launch/LaunchScene.h"
#include "templates/scenes/LevelScene.h"
#include "templates/screens/Calibration.h"
#include "templates/screens/Screens.h"

namespace qv {

void StartGame() {
    // The launch scene comes first: the scene switcher knows it by its build index, 0.
    Scenes::Register("Launch", BuildLaunchScene);
    RegisterLevelScenes();

    // Templates are registered before the launch scene loads, so that whatever asks for one by
    // name from then on can find it.
    Templates::Register(FPSLabel::kTemplate, BuildFPSLabel);
    Templates::Register("UI/Internal_UIRoot", BuildInternalUIRoot);
    Templates::Register("UI/MusicSettings", BuildMusicSettings);
    Templates::Register(kCelebrationTemplate, BuildCelebration);
    RegisterCats();
    RegisterBoards();

    Scenes::LoadNow("Launch");
    // Runs once there is a loaded scene, so it must stay below the load.
    FPSLabelStarter::OnAfterSceneLoadRuntimeMethod();
}

}  // namespace qv
