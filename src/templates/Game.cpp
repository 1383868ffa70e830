#include "templates/Game.h"

#include "platform/scene/Scenes.h"
#include "templates/launch/LaunchScene.h"

namespace qv {

void StartGame() {
    // The launch scene comes first: the scene switcher knows it by its build index, 0.
    Scenes::Register("Launch", BuildLaunchScene);

    Scenes::LoadNow("Launch");
}

}  // namespace qv
