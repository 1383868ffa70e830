#pragma once

#include <fmt/core.h>

#include <string>

#include "shell/state/Stored.h"

namespace qv {

// What `GameCacheData` stores about the cat house.
struct CatHouseValues {
    Pref<int> BuildStarNumber{"BuildStarNumber_"};  // The stars counted at the last visit.
    Pref<int> BuildingGuide{"BuildingGuide_"};      // The step of the house's tutorial.

    // 1 once the floor is open.
    int GetBuildingFloor(int floor) const { return Prefs::GetInt(fmt::format("BuildingFloor_{0}_", floor)); }
    void SetBuildingFloor(int floor) { Prefs::SetInt(fmt::format("BuildingFloor_{0}_", floor), 1); }

    // The pieces placed on the floor.
    int GetFurnitureUnLock(int floor) const { return Prefs::GetInt(fmt::format("FurnitureUnLock_{0}_", floor)); }
    void SetFurnitureUnLock(int floor) { Stored::AddOne(fmt::format("FurnitureUnLock_{0}_", floor)); }

    // 0 never looked at, 1 looked at, 2 unlocked.
    int GetFurnitureTypeUnLock(int variant, int floor, const std::string& type) const {
        return Prefs::GetInt(fmt::format("FurnitureTypeUnLock_{0}_{1}_{2}_", variant, floor, type));
    }
    void SetFurnitureTypeUnLock(int variant, int floor, const std::string& type, int value) {
        Prefs::SetInt(fmt::format("FurnitureTypeUnLock_{0}_{1}_{2}_", variant, floor, type), value);
    }

    // The variant that is shown; 0 for none.
    int GetSelectedFurnitureType(int floor, const std::string& type) const {
        return Prefs::GetInt(fmt::format("SelectedFurnitureType_{0}_{1}_", floor, type));
    }
    void SetSelectedFurnitureType(int floor, const std::string& type, int value) {
        Prefs::SetInt(fmt::format("SelectedFurnitureType_{0}_{1}_", floor, type), value);
    }

    // Videos watched towards a piece.
    int GetAdUnlockFurnitureType(int floor, const std::string& type) const {
        return Prefs::GetInt(fmt::format("AdUnlockFurnitureType_{0}_{1}_", floor, type));
    }
    void SetAdUnlockFurnitureType(int floor, const std::string& type, int value) {
        Prefs::SetInt(fmt::format("AdUnlockFurnitureType_{0}_{1}_", floor, type), value);
    }

    int GetCatsUnlockType(int floor, int seat) const {
        return Prefs::GetInt(fmt::format("CatsUnlockType_{0}_{1}_", floor, seat));
    }
    void SetCatsUnlockType(int floor, int seat, int value) {
        Prefs::SetInt(fmt::format("CatsUnlockType_{0}_{1}_", floor, seat), value);
    }

    // The `Name` of the cat on the seat; "0" for none.
    std::string GetCatsSelectedType(int floor, int seat) const {
        return Prefs::GetString(fmt::format("CatsSelectedType_{0}_{1}_", floor, seat), "0");
    }
    void SetCatsSelectedType(int floor, int seat, const std::string& value) {
        Prefs::SetString(fmt::format("CatsSelectedType_{0}_{1}_", floor, seat), value);
    }

    // Videos watched towards a seat.
    int GetCatsAdNumber(int floor, int seat) const {
        return Prefs::GetInt(fmt::format("CatsAdNumber_{0}_{1}_", floor, seat));
    }
    void SetCatsAdNumber(int floor, int seat, int value) {
        Prefs::SetInt(fmt::format("CatsAdNumber_{0}_{1}_", floor, seat), value);
    }
};

}  // namespace qv
