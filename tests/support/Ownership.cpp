/*
 * Unlocks everything through the game's cache, whose `Instance` must already be set when this is
 * called.
 */
#include "support/Ownership.h"

#include "shell/state/GameCacheData.h"

namespace qv {

void OwnEverything() {
    GameCacheData& cache = *GameCacheData::Instance;
    cache.DebugAllMusic();
    for (const RoleAssets& cat : cache.Roles) cache.SetRoleUnlock(cat.Name, 1);
    for (const RoleAssets& board : cache.Vehicles) cache.SetVehicleUnlock(board.Name, 1);
}

}  // namespace qv
