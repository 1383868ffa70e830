/*
 * Adds gold to the player's balance, reports the new balance, and for a GoldGrant also sends coins
 * flying to the currency bar.
 */
#include "ui/currency/GoldGrant.h"

#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {

void CreditGold(int amount, const std::string& source, bool doubled) {
    GameCacheData& cache = *GameCacheData::Instance;
    const int balance = cache.PlayerGoldUpdate(IncreaseOrDecrease::Increase, amount);
    AnalyticsUtility::Track_Coins_Get(balance, amount, source, cache.PlayerPlayMusicID(), doubled);
}

void GrantGold(const GoldGrant& grant) {
    // Credited before the animation starts, so the balance does not depend on the coins arriving.
    CreditGold(grant.amount, grant.source, grant.doubled);
    const Vec2 start = grant.from ? UIRoot().GetPosition(grant.from->Position()) : Vec2(0);
    UIRoot().GetTokensUIPanel()->GoldAnimator({start, 0}, grant.onArrived);
}

}  // namespace qv
