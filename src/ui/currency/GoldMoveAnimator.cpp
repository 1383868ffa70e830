/*
 * Flies a single coin or heart with chained tweens, then hides and destroys it. A coin scatters
 * first and flies to the bar second, and its landing is reported to the currency bar that launched
 * it. A heart makes one hop and lights its place in the display.
 */
#include "ui/currency/GoldMoveAnimator.h"

#include "platform/core/Random.h"
#include "platform/motion/Tween.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/hud/InternalUIController.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {

void GoldMoveAnimator::TokensGoldAnimator(Vec3 vecOne, Vec3 vecTwo, int number, Ref<TokensUIPanel> tokensUIPanel,
                                          int countVlaue, Callback<> action) {
    const float scatterSeconds = Random::Float(0.3f, 0.6f);
    const float flightSeconds = Random::Float(0.5f, 1);
    const float delay = Random::Float(0.05f, 0.3f);
    const auto arrive = [=, this] {
        tokensUIPanel->onCoinArrived();
        if (number == 0) tokensUIPanel->UpDateCurrencyData();
        // The last coin launched need not be the last to land, since each draws its own delay and
        // speeds. In a flight of one, coin 0 both starts the count and runs the action.
        if (number == countVlaue - 1) action();
        Retire(0.5f);
    };
    const auto fly = [=, this] {
        Tween::MoveInWorld(node(), vecTwo, flightSeconds).Eased(Ease::InCubic).Unscaled().OnComplete(arrive);
    };
    Tween::Move(node(), vecOne, scatterSeconds).Eased(Ease::OutQuad).Delayed(delay).Unscaled().OnComplete(fly);
}

void GoldMoveAnimator::InternalLoveMove(Vec2 vecEnd, int index) {
    Tween::MoveInWorld(node(), {vecEnd, 0}, 0.3f).Eased(Ease::OutQuad).OnComplete([this, index] {
        UIRoot().GetInternalUIController()->HpAnimatorShow(index);
        Retire(1);
    });
}

void GoldMoveAnimator::Retire(float destroyAfter) {
    node().SetActive(false);
    Tween::After(this, destroyAfter, [this] { node().Destroy(); });
}

}  // namespace qv
