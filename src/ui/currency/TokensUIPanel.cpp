/*
 * Shows the player's gold and launches the coins that present a grant. The balance comes from the
 * game cache: it is either set at once or counted up to, and the first coin to be launched starts
 * that count when it lands. A click on the bar opens the free gold panel.
 */
#include "ui/currency/TokensUIPanel.h"

#include "platform/core/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "shell/state/GameCacheData.h"
#include "ui/currency/GoldMoveAnimator.h"
#include "ui/currency/GoldUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

void TokensUIPanel::OnStart() { BindClick(coinsButton, this, &TokensUIPanel::CoinsButtonClick); }

void TokensUIPanel::Init() {
    ShowHide(true);
    RedPointShowHide(GameCacheData::Instance->GoldAdNumber < GoldUIPanel::kGrantsPerDay);
}

void TokensUIPanel::ShowHide(bool isShow) {
    if (isShow) CurrencyData();
    NewShowHide(isShow);
}

void TokensUIPanel::NewShowHide(bool isShow) {
    node().SetActive(isShow);
    // The stars go away on showing as well as hiding, so ShowBuildStar has to come after either
    // call.
    HideBuildStar();
}

void TokensUIPanel::RedPointShowHide(bool isShow) { goRad->SetActive(isShow); }

void TokensUIPanel::ShowBuildStar() {
    goStar->SetActive(true);
    goStarText->text = std::to_string(GameCacheData::Instance->GetStarNumber());
}

void TokensUIPanel::HideBuildStar() { goStar->SetActive(false); }

void TokensUIPanel::CurrencyData() { goldAnimator.Set(coinsText, GameCacheData::Instance->PlayerGold()); }

void TokensUIPanel::UpDateCurrencyData() { UpDateCurrencyData(GameCacheData::Instance->PlayerGold()); }

void TokensUIPanel::UpDateCurrencyData(int number) { goldAnimator.CountTo(coinsText, number, 0.3f); }

void TokensUIPanel::CoinsButtonClick() { UIRoot().GetGoldUIPanel()->Init(false); }

void TokensUIPanel::GoldAnimator(Vec3 startVec, Callback<> action) {
    constexpr int kScatter = 150;
    // With 10 coins the indexes run from 0 to 9: coin 0 starts the count and coin 9 runs the
    // action.
    for (int i = 0; i < countVlaue; ++i) {
        auto& coin = Instantiate<GoldMoveAnimator>(goMoveGold, tokenParent);
        const int sideways = Random::Int(-kScatter, kScatter);
        const int upwards = Random::Int(-kScatter, kScatter);
        coin.node().SetAnchoredPosition(Vec2(startVec));
        // The scatter point is in the parent's space but the icon's position is in the world's,
        // matching the two tweens. The icon is read once at launch, so coins do not follow it if
        // it moves.
        coin.TokensGoldAnimator({startVec.x + sideways, startVec.y + upwards, 0}, goldIcon->Position(), i, this,
                                countVlaue, action);
    }
}

}  // namespace qv
