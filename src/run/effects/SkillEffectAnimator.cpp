/*
 * Launches pick-up sprites in canvas space and recycles them. A flight takes the idle sprite that
 * has waited longest, or a new one if there is none, and the sprite gives itself back through
 * `RecoveryPool` when it lands.
 */
#include "run/effects/SkillEffectAnimator.h"

#include "platform/graphics/camera/Camera.h"
#include "run/effects/SkillEffectItem.h"
#include "ui/hud/InternalUIController.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {

void SkillEffectAnimator::Create(Vec3 pos, int, int index, int goldTYpe, int pickable) {
    const Node& canvasTransform = node();  // It covers the canvas, and the sprites are its children.
    const Node& endTran = *UIRoot().GetInternalUIController()->skillBg;
    const Vec3 start = canvasTransform.ToLocal({Camera::Main()->WorldToCanvas(pos), 0});
    const Vec3 end = canvasTransform.ToLocal(endTran.Position());
    Create().Show({Vec2(start), Vec2(end), index, goldTYpe, pickable});
}

SkillEffectItemRoot& SkillEffectAnimator::Create() {
    if (goPool.empty()) return Instantiate<SkillEffectItemRoot>(goItem, &node());
    SkillEffectItemRoot& idle = *goPool.front();
    goPool.erase(goPool.begin());
    return idle;
}

void SkillEffectAnimator::InitPool() {
    // The list is emptied first, so that no destroyed sprite can be handed out; sprites in flight
    // are not in it and stay.
    for (SkillEffectItemRoot* idle : std::exchange(goPool, {})) idle->node().Destroy();
}

void SkillEffectAnimator::RecoveryPool(SkillEffectItemRoot& go) {
    go.node().SetActive(false);
    goPool.push_back(go);
}

}  // namespace qv
