/*
 * Flies one pooled sprite along a bowed path to its goal. The root is what the pool holds, while
 * its item is painted, placed and tweened. On arrival the root goes back to the pool, and then a
 * flight of index 0 sets off the counter's animation.
 */
#include "run/effects/SkillEffectItem.h"

#include "platform/core/Random.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/CanvasParticles.h"
#include "platform/widgets/Image.h"
#include "run/controller/BaseGameController.h"
#include "run/effects/SkillEffectAnimator.h"
#include "shell/state/GameCacheData.h"
#include "ui/hud/InternalUIController.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

// How far the flight bows out to one side.
int Bow() {
    RandomStream& random = Random::ForShow();
    return random.Int(0, 2) == 0 ? random.Int(100, 160) : random.Int(-160, -100);
}

}  // namespace

void SkillEffectItemRoot::Show(const SkillEffectFlight& flight) {
    node().SetActive(true);
    // Hidden until `Move` has painted and placed it, so that a reused sprite doesn't show its old
    // colours and place.
    item->Hide();
    item->Move(*this, flight);
}

void SkillEffectItemRoot::RecoveryPool() { node().GetInParents<SkillEffectAnimator>()->RecoveryPool(*this); }

void SkillEffectItem::Move(SkillEffectItemRoot& root, const SkillEffectFlight& flight) {
    Paint(root.pickable.at(GameCacheData::Instance->sceneIndex), flight.pickable);
    node().SetAnchoredPosition(flight.startPos);
    Show();

    // From (0, 0) to (200, 400) with a bow of 120, the middle is (220, 200).
    const Vec2 middle = (flight.startPos + flight.endPos) / 2.f + Vec2(Bow(), 0);
    const Path path({{flight.startPos, 0}, {middle, 0}, {flight.endPos, 0}});
    // The flight is captured by copy because the callback outlives this call.
    Tween::MoveAlong(node(), path, kFlightSeconds).Eased(root.easeType).OnComplete([&root, flight] {
        root.RecoveryPool();
        if (flight.index == 0) UIRoot().GetInternalUIController()->GoldAnimator(flight.goldTYpe);
    });
}

void SkillEffectItem::Paint(const SkillEffectColor& palette, int pickable) {
    const auto paint = [this](Color head, Color tail) {
        goItem->color = head;
        goParticleSystem->colors = {tail};
    };
    const bool isThemeOne = BaseGameController::theCtrl->Theme == 0;
    if (pickable == SkillEffectAnimator::kColors3D) {
        isThemeOne ? paint(palette.headColor_3D_ThemeOne, palette.tailColor_3D_ThemeOne)
                   : paint(palette.headColor_3D_ThemeTwo, palette.tailColor_3D_ThemeTwo);
    } else {
        isThemeOne ? paint(palette.headColor_2D_ThemeOne, palette.tailColor_2D_ThemeOne)
                   : paint(palette.headColor_2D_ThemeTwo, palette.tailColor_2D_ThemeTwo);
    }
}

}  // namespace qv
