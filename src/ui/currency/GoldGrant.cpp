#include "ui/currency/GoldGrant.h"

#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {

void GrantGold(const GoldGrant& grant) {
    GameCacheData& cache = *GameCacheData::Instance;
    const int balance = cache.PlayerGoldUpdate(IncreaseOrDecrease::Increase, grant.amount);
    AnalyticsUtility::Track_Coins_Get(balance, grant.amount, grant.source, cache.PlayerPlayMusicID(), grant.doubled);
    const Vec2 start = grant.from ? UIRoot().GetPosition(grant.from->Position()) : Vec2(0);
    UIRoot().GetTokensUIPanel()->GoldAnimator({start, 0}, grant.onArrived);
}

}  // namespace qv
