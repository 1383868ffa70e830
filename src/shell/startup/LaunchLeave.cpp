// What analytics is told when the player leaves the game.
#include "run/controller/BaseGameController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/startup/GameManager.h"
#include "shell/startup/Launch.h"
#include "shell/state/GameCacheData.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/hud/InternalUIController.h"
#include "ui/result/SettlementUIPanel.h"
#include "ui/revive/DeathUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv::Vantelo::Kv {
namespace {

// Reported for a level that is cut short by leaving the game, and also as the quit value when
// there is no current song.
constexpr int kQuitByLeaving = 4;

// A screen that does not exist counts as not up, so callers need no null check of their own.
bool IsUp(const Component* screen) { return screen && screen->node().IsActive(); }

// The first match wins, so the order of the tests decides between screens that are up together.
// "level" is also the answer when nothing else matches or there is no root panel, and so does not
// prove that a level is running.
std::string CurrentPage() {
    const BaseGameController* level = BaseGameController::theCtrl;
    if (IsUp(LoadingUIPanel::Instance) && !GameManager::Instance->isStart) return "Loginloading";
    if (level && level->IsLoadingSong) return "Loading";

    const InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance;
    if (!root) return "level";
    if (const InternalUIController* headsUp = root->internalUIController) {
        if (IsUp(root->internalStartUIPanel)) return "Start";
        if (headsUp->isStay) return "Stay";
        if (level && headsUp->isInsertScreen) return "inter";
    }
    if (IsUp(root->settlementUIPanel)) return "settle";
    if (IsUp(root->deathUIPanel)) return "Revive";
    return "level";
}

}  // namespace

void Launch::LeaveEvent() {
    GameCacheData& data = *GameCacheData::Instance;
    const int duration = static_cast<int>((Clock::Now() - dtIn).seconds);
    const std::string page = CurrentPage();
    AnalyticsUtility::UserSet_NewLastPage(page);

    const std::string song = data.PlayerPlayMusicID();
    const int quitValue = song.empty() ? kQuitByLeaving : data.levelQuitvalue;
    // The page alone is not enough, since "level" is also the fallback of `CurrentPage`.
    const bool inLevel = !song.empty() && GameManager::Instance->isStart && page == "level";
    if (inLevel) AnalyticsUtility::Track_Level_Quit(song, kQuitByLeaving, data.playLevelType);

    AnalyticsUtility::Track_Leave_Game(inLevel, duration, song.empty() ? "none" : song, quitValue, page,
                                       GameManager::IsInstallDay(), data.GetIsFirstLeave() == 0);
    AnalyticsUtility::UserAdd_NewUserPlayTime(duration);
    // Set only after the report above has read the flag; the other way round, the first leave
    // would not be reported as the first.
    data.SetIsFirstLeave();
}

}  // namespace qv::Vantelo::Kv
