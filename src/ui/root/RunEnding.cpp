/*
 * Reports an unfinished run and picks the screen that follows it. GiveUp sends its events first
 * and then calls Leave, which shows a result or resets the level.
 */
#include "ui/root/RunEnding.h"

#include "features/challenge/ChallengeLevelUIPanel.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"
#include "ui/hud/InternalUIController.h"
#include "ui/result/SettlementUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv::RunEnding {

using GameData = BaseGameController::GameData;

int GetStar(const GameData& run) {
    // Two endless passes and 2 stars in the current one make 2 + 3 * 2 = 8.
    return GameCacheData::Instance->StarsForProgress(run.Progress) + 3 * run.IfiniteCount;
}

const char* InterstitialName(const GameData& run) { return run.IfiniteCount > 0 ? "AdSettle" : "AdBack"; }

void Level_Fail(const GameData& run, int type, int stars) {
    const InternalUIController& hud = *UIRoot().GetInternalUIController();
    // Progress is a share of 1 and is rounded up to whole percent: 0.421 is reported as 43.
    AnalyticsUtility::Track_Level_Fail(GameCacheData::Instance->PlayerPlayMusicID(), std::ceil(run.Progress * 100),
                                       type, run.Score, run.ReviveTime, stars, hud.energy, hud.isEnergy, hud.duration);
}

// Takes a copy, so that clearing IsSuccess does not reach the caller's data.
void Leave(GameData run) {
    const GameCacheData& cache = *GameCacheData::Instance;
    run.IsSuccess = false;
    if (run.IfiniteCount > 0) {
        // Endless passes come first: even in a challenge, a completed one leads to the ordinary
        // result screen.
        UIRoot().GetSettlementUIPanel()->Show(run);
    } else if (cache.ChallengeLevelPattern == 1) {
        UIRoot().GetChallengeLevelUIPanel()->Show(true, GetStar(run), 0, cache.GetChallengeLevelMusicStar(), false);
    } else {
        BaseGameController::theCtrl->ResetLevel();
    }
}

void GiveUp(const GameData& run) {
    GameCacheData& cache = *GameCacheData::Instance;
    // Counts the current pass alone, unlike GetStar, which adds three for each endless pass.
    const int starCrownCount = cache.StarsForProgress(run.Progress);
    Level_Fail(run, 0, starCrownCount);
    AnalyticsUtility::Track_Level_Quit(cache.PlayerPlayMusicID(), 1, cache.playLevelType);
    Leave(run);
}

}  // namespace qv::RunEnding
