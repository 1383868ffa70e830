/*
 * Gives a board a random expression and pulses its model with two chained tweens, up to scale and
 * back to 1. EndPulse comes before a new pulse or a reset, or a running tween would go on changing
 * the size.
 */
#include "run/avatar/TailModel.h"

#include "platform/core/Random.h"

namespace qv {

void TailModel::SetExpression() {
    ShowOnly(allExpression, Random::ForShow().Int(0, static_cast<int>(allExpression.size())));
    ResetElement();
    Hide();
}

void TailModel::TailAnimator(float animatorTime) {
    EndPulse();
    // A pulse of 0.08 seconds takes 0.04 up and 0.04 down.
    tweener = Tween::Scale(*goModel, scale, animatorTime / 2).Eased(Ease::OutQuad).OnComplete([this, animatorTime] {
        tweenerTwo = Tween::Scale(*goModel, 1, animatorTime / 2).Eased(Ease::OutQuad);
    });
}

void TailModel::ResetElement() {
    EndPulse();
    isShow = false;
}

void TailModel::EndPulse() {
    tweener.Kill();
    tweenerTwo.Kill();
    goModel->SetLocalScale(1);
}

Vec3 TailModel::GetStartVector() const {
    return goPartnerPerfectEffect.empty() ? Vec3(0) : goPartnerPerfectEffect.front()->LocalPosition();
}

}  // namespace qv
