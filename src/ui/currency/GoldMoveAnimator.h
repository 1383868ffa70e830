#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace qv {

class TokensUIPanel;

// Moves one flying coin or heart, and does away with it when it has arrived.
class GoldMoveAnimator : public Component {
public:
    // Coin `number` of `countVlaue` scatters to `vecOne` in its parent, then flies to `vecTwo` on the canvas.
    void TokensGoldAnimator(Vec3 vecOne, Vec3 vecTwo, int number, Ref<TokensUIPanel> tokensUIPanel, int countVlaue,
                            Callback<> action);
    // A heart flies to its place in the heads-up display, and lights it.
    void InternalLoveMove(Vec2 vecEnd, int index);

private:
    void Retire(float destroyAfter);
};

}  // namespace qv
