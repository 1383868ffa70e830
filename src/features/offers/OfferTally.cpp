/*
 * Updates the state that the self-opening offers share and reports each one shown.
 */
#include "features/offers/OfferTally.h"

#include "services/analytics/AnalyticsUtility.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/state/GameCacheData.h"
#include "ui/popups/AutoUIPanelController.h"

namespace qv::OfferTally {

void UseTurn() {
    Vantelo::Kv::LoadingUIPanel::Instance->isFirstLoading = false;
    AutoUIPanelController::Instance.levelNumber = 0;
}

void Count(const std::string& adsType, bool isColdStart, int ofItsKind) {
    GameCacheData& cache = *GameCacheData::Instance;
    // Cold starts and later visits have separate totals. Raising the total before the report makes
    // the day's first offer number 1.
    const int today = ++(isColdStart ? cache.PushAdsShowAppOpenNumber : cache.PushAdsShowBackNumber);
    AnalyticsUtility::Push_Ads_Show(adsType, today, ofItsKind, isColdStart ? "AppOpen" : "back");
}

}  // namespace qv::OfferTally
