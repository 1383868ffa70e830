// The ways out of a run that was not finished, shared by the return button, the pause panel and the revive panel.
#pragma once

#include "run/controller/BaseGameController.h"

namespace qv::RunEnding {

// The stars of the current pass, and three for each endless pass before it.
int GetStar(const BaseGameController::GameData& run);

// What an interstitial on the way out is tracked as.
const char* InterstitialName(const BaseGameController::GameData& run);

// The fail event. `type` is 0 for giving up and 1 for a fall.
void Level_Fail(const BaseGameController::GameData& run, int type, int stars);

// Goes to the result screen if an endless pass was completed, else to the challenge's result or back home.
void Leave(BaseGameController::GameData run);

// The player gives up: reports that, and leaves.
void GiveUp(const BaseGameController::GameData& run);

}  // namespace qv::RunEnding
