/*
 * Saves a won song or role and then reports it. Winning a role doesn't put it on: that is
 * WearRole's work, and it doesn't check ownership, so the role should be unlocked first.
 */
#include "features/prizes/Winnings.h"

#include "run/controller/GameControllerForRuntime.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/startup/GameManager.h"
#include "shell/state/GameCacheData.h"

namespace qv {

static const char* SkinType(RoleKind kind) { return kind == RoleKind::Cat ? "Skin" : "Skate"; }

void WinSong(const std::string& songId, const std::string& source, int scene) {
    GameCacheData::Instance->SetMusicUnlock(songId, 1);
    AnalyticsUtility::Unclock_Suc(songId, source, scene, Vantelo::Kv::GameManager::IsInstallDay());
}

void WinRole(const RoleAssets& role, RoleKind kind, const std::string& page) {
    Belonging(role, kind).Unlock();
    AnalyticsUtility::Track_Skin_Get(0, role, page, SkinType(kind));
}

// The choice is saved before RefreshRole, so that the avatar is refreshed with the new role
// already selected. It needs a current game controller.
void WearRole(const RoleAssets& role, RoleKind kind, const std::string& page) {
    GameCacheData& cache = *GameCacheData::Instance;
    kind == RoleKind::Cat ? cache.SetSelectedRole(role.Name) : cache.SetSelectedVehicle(role.Name);
    AnalyticsUtility::Track_Skin_Use(0, role, page, SkinType(kind), "Normal");
    GameControllerForRuntime::Current()->RefreshRole();
}

}  // namespace qv
