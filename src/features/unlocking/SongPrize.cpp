/*
 * Stores the song as unlocked, then reports the win together with whether it fell on the install
 * day.
 */
#include "features/unlocking/SongPrize.h"

#include "services/analytics/AnalyticsUtility.h"
#include "shell/startup/GameManager.h"
#include "shell/state/GameCacheData.h"

namespace qv {

void WinSong(const std::string& songId, const std::string& source, int scene) {
    GameCacheData::Instance->SetMusicUnlock(songId, 1);
    AnalyticsUtility::Unclock_Suc(songId, source, scene, Vantelo::Kv::GameManager::IsInstallDay());
}

}  // namespace qv
