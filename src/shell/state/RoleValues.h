#pragma once

#include <string>

#include "shell/state/Stored.h"

namespace qv {

// What `GameCacheData` stores about cats (roles) and boards (vehicles). An `id` is a record's `Name`.
struct RoleValues {
    Pref<int> NewRoleOnTrialData{"NewRoleOnTrialData_"};  // The trial: 0 never offered, 1 taken, 2 over.
    Pref<std::string> NewRoleOnTrialTimeData{"NewRoleOnTrialTimeData_", "-1"};  // When it began.
    Pref<std::string> NextTrialRole{"NextTrialRole_", "1"};                     // The cat in use before it.

    // Empty until first needed.
    std::string GetSelectedRole() const { return Prefs::GetString("SetSelectedRole_id"); }
    std::string GetSelectedVehicle() const { return Prefs::GetString("SetSelectedVehicle_id"); }
    void SetSelectedVehicle(const std::string& value) { Prefs::SetString("SetSelectedVehicle_id", value); }

    int GetRoleUnlock(const std::string& id) const { return Prefs::GetInt("RoleUnlock_" + id); }
    void SetRoleUnlock(const std::string& id, int value) { Prefs::SetInt("RoleUnlock_" + id, value); }
    int GetVehicleUnlock(const std::string& id) const { return Prefs::GetInt("VehicleUnlock_" + id); }
    void SetVehicleUnlock(const std::string& id, int value) { Prefs::SetInt("VehicleUnlock_" + id, value); }

    // Videos watched towards it.
    int GetAdUnlockRoleNumber(const std::string& id) const { return Prefs::GetInt("AdUnlockRoleNumber_" + id); }
    void SetAdUnlockRoleNumber(const std::string& id) { Stored::AddOne("AdUnlockRoleNumber_" + id); }
    int GetAdUnlockVehicleNumber(const std::string& id) const { return Prefs::GetInt("AdUnlockVehicleNumber_" + id); }
    void SetAdUnlockVehicleNumber(const std::string& id) { Stored::AddOne("AdUnlockVehicleNumber_" + id); }

    // Games played towards it.
    int GetRoleProgress(const std::string& id) const { return Prefs::GetInt("RoleProgress_" + id); }
    void SetRoleProgress(const std::string& id) { Stored::AddOne("RoleProgress_" + id); }
    void SetRoleProgressSum(const std::string& id, int value) { Prefs::SetInt("RoleProgress_" + id, value); }
    int GetVehicleProgress(const std::string& id) const { return Prefs::GetInt("VehicleProgress_" + id); }
    void SetVehicleProgress(const std::string& id) { Stored::AddOne("VehicleProgress_" + id); }

    // 1 once the cat has been selected.
    int GetUseSkinNumber(const std::string& id) const { return Prefs::GetInt("UseSkinNumber_" + id); }
    void SetUseSkinNumber(const std::string& id, int value) { Prefs::SetInt("UseSkinNumber_" + id, value); }

    // 1 once it was looked at in the shop, which clears its red dot.
    int GetStartSelectedRole(const std::string& id) const { return Prefs::GetInt("StartSelectedRole_" + id); }
    void SetStartSelectedRole(const std::string& id, int value) { Prefs::SetInt("StartSelectedRole_" + id, value); }
    int GetStartSelectedVehicle(const std::string& id) const { return Prefs::GetInt("StartSelectedVehicle_" + id); }
    void SetStartSelectedVehicle(const std::string& id, int value) {
        Prefs::SetInt("StartSelectedVehicle_" + id, value);
    }

    // The state of its "new" badge in the carousel.
    int GetRoleNewNumber(const std::string& id) const { return Prefs::GetInt("RoleNewNumber_" + id); }
    void SetRoleNewNumber(const std::string& id, int value) { Prefs::SetInt("RoleNewNumber_" + id, value); }
};

}  // namespace qv
