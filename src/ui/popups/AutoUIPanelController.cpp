/*
 * Lines up the pop-ups that open by themselves on the home screen and opens them one at a time.
 * Init filters the configured list through IsDue, keeping its order, and then makes the first call
 * of NextAutoUIPanel; a further pop-up needs another call. When the queue or the allowance in
 * count runs out, control goes to the home panel's BuildingGuide.
 */
#include "ui/popups/AutoUIPanelController.h"

#include "features/calendar/LoginRewardUIPanel.h"
#include "features/cardflip/DailyRewardUIPanel.h"
#include "features/trial/NewRoleOnTrialUIPanel.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/state/DayStamp.h"
#include "shell/state/GameCacheData.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/popups/OfferRotation.h"
#include "ui/rating/RateUsUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {

AutoUIPanelController AutoUIPanelController::Instance;

void AutoUIPanelController::Init() {
    const GameCacheData& cache = *GameCacheData::Instance;
    if (cache.GuideInternalStart == 0 || cache.ChallengeLevelPattern == 1) return;
    internalUIRootUI = InternalUIRootUIPanel::Instance;
    number = 0;
    plainSequenceList.clear();
    for (const AtuoUIPanel& entry : cache.atuoUIPanel) {
        if (IsDue(entry.allAutoUIPanel)) plainSequenceList.push_back(entry.allAutoUIPanel);
    }
    NextAutoUIPanel();
}

void AutoUIPanelController::NextAutoUIPanel() {
    // Not set until Init has got past its first test, so calls before that do nothing.
    if (!internalUIRootUI) return;
    // Counts calls, not queue entries: those skipped in the loop below do not use up the
    // allowance.
    ++number;
    while (number <= count && !plainSequenceList.empty()) {
        const AllAutoUIPanel popUp = plainSequenceList.front();
        plainSequenceList.pop_front();
        // The pop-up before it may have changed that.
        if (IsDue(popUp)) return Open(popUp);
    }
    internalUIRootUI->GetInternalStartUIPanel()->BuildingGuide();
}

bool AutoUIPanelController::IsDue(AllAutoUIPanel popUp) const {
    const GameCacheData& cache = *GameCacheData::Instance;
    const int level = cache.PlayLevelNumber;
    switch (popUp) {
        using enum AllAutoUIPanel;
        case LoginUIPanel: return !DayStamp::IsToday(cache.AutoLoginUIPanelTimer.Get());
        // Due at levels 5, 8, 11 and so on, but not while the stored number equals the level.
        case DailyRewardUIPanel: return level >= 5 && (level - 5) % 3 == 0 && level != cache.GetDailyRewardSumNumber();
        case Push: return IsOfferDue();
        case RateUIPanel: return level >= 3 && cache.RateUsNumber == 0;
        case RoleOnTrialUIPanel: return cache.CompleteLevelNumber() == 1 && cache.NewRoleOnTrialData == 0;
        default: return false;
    }
}

bool AutoUIPanelController::IsOfferDue() const {
    GameCacheData& cache = *GameCacheData::Instance;
    // This write matters beyond the test: Open passes the flag to OfferRotation, so IsDue has to
    // run before an offer is opened.
    cache.isColdStart = Vantelo::Kv::LoadingUIPanel::Instance->isFirstLoading;
    const int mastered = cache.GetThreeStarNumber();
    // A count of 2 or 3 is enough only while GoLuckyDrawStartUIShow is 0; from 4, a
    // ChallengeLevelStartUIShow of 0 will do as well.
    return cache.isColdStart || levelNumber > 1 || (mastered >= 2 && cache.GoLuckyDrawStartUIShow == 0) ||
           (mastered >= 4 && cache.ChallengeLevelStartUIShow == 0);
}

void AutoUIPanelController::Open(AllAutoUIPanel popUp) const {
    switch (popUp) {
        case AllAutoUIPanel::LoginUIPanel: return internalUIRootUI->GetLoginRewardUIPanel()->Show(true);
        case AllAutoUIPanel::DailyRewardUIPanel: return internalUIRootUI->GetDailyRewardUIPanel()->Show(true);
        case AllAutoUIPanel::RateUIPanel: return internalUIRootUI->GetRateUsUIPanel()->Show(true);
        case AllAutoUIPanel::RoleOnTrialUIPanel: return internalUIRootUI->GetNewRoleOnTrialUIPanel()->Show(true);
        case AllAutoUIPanel::Push: {
            OfferRotation rotation(GameCacheData::Instance->isColdStart);
            // TakeNext may have nothing to give, and then no offer is run.
            if (const auto offer = rotation.TakeNext()) rotation.ExecuteRile(*offer);
            return;
        }
        default: return;
    }
}

}  // namespace qv
