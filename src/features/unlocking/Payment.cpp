/*
 * Takes gold for a purchase and words the caption of a video button; unless the outcome is `Paid`,
 * no gold is taken.
 */
#include "features/unlocking/Payment.h"

#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/startup/Launch.h"
#include "shell/state/GameCacheData.h"
#include "ui/currency/GoldUIPanel.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

Payment PayGold(const GoldPrice& price) {
    if (Vantelo::Kv::Launch::IsDebug()) return Payment::Waived;

    GameCacheData& cache = *GameCacheData::Instance;
    // A balance equal to the price is enough: with 300 gold, a price of 300 goes through and one
    // of 301 is refused.
    if (cache.PlayerGold() < price.amount) {
        RestartNotice(price.notice);
        UIRoot().GetGoldUIPanel()->Init(true);
        return Payment::Refused;
    }
    const int balance = cache.PlayerGoldUpdate(IncreaseOrDecrease::Decrease, price.amount);
    UIRoot().GetTokensUIPanel()->UpDateCurrencyData();
    AnalyticsUtility::Track_Coins_Use(balance, price.scene, price.amount, price.purpose, cache.PlayerPlayMusicID());
    return Payment::Paid;
}

std::string VideoProgress(int watched, int needed, int singleTextId) {
    // A need of 0 or 1 gives the text too, so "0/1" never appears.
    return needed < 2 ? Utilitys::GetInfoById(singleTextId) : Utilitys::Format("{0}/{1}", watched, needed);
}

}  // namespace qv
