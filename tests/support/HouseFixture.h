#pragma once

#include <string>

#include "support/GameDriver.h"

namespace qv {

// A player past the house's guide, whose three mastered songs have opened its first two floors.
inline GameSetup Householder(int gold = 0) {
    return GameSetup::Undisturbed()
        .Mastered(3)
        .With("PlayerGold", gold)
        .With("BuildingGuide_", 4)
        .With("BuildStarNumber_", 9)
        .With("BuildingFloor_1_", 1)
        .With("BuildingFloor_2_", 1);
}

inline void EnterHouse(GameDriver& game) {
    game.WaitForLevel();
    game.Do("open BuildLoading");
    game.WaitFor("CatHouseBuildingUIPanel");
}

// Taps in the house, and waits for the sheet, the building or the video that follows.
inline void TapAndSettle(GameDriver& game, const std::string& path) {
    game.TapWhenReady("CatHouseBuildingUIPanel/" + path);
    game.Wait(1.5);
}

}  // namespace qv
