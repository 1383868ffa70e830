/*
 * Lets effect nodes ride at the rig's depth after a pickup, then puts them back. CarryEffects
 * stores them and wakes the frame phase, OnFrame moves them along, and DropEffects ends the ride
 * by distance or on a reset.
 */
#include "run/elements/Collectable.h"

#include "run/controller/GameControllerForRuntime.h"
#include "run/rig/Railway.h"
#include "ui/hud/InternalUIController.h"

namespace qv {
namespace {

constexpr float kCarryDistance = 30;

}  // namespace

void Collectable::ResetElement() {
    DropEffects();
    BaseElement::ResetElement();
    SetColliderEnabled(true);
}

void Collectable::PayOut(BaseBall& ball, int pickable) {
    Controller().OnPick(ball);
    Controller().Hud().CreateSkillEffect(node().Position(), 0, 0, pickable);
}

void Collectable::CarryEffects(const std::vector<Ref<Node>>& effects) {
    if (effects.empty()) return;
    carried_ = effects;
    startVector = effects.front()->LocalPosition();
    Wake(Phase::Frame);
}

void Collectable::OnFrame() {
    if (!isMove()) return Sleep(Phase::Frame);
    const float depth = Railway::theRailway->Depth();
    // For an element at depth 100, the effects still ride at rig depth 130 and drop just beyond
    // it.
    if (depth - Depth() > kCarryDistance) return DropEffects();
    for (Node* effect : carried_) {
        if (effect) effect->SetPosition({Vec2(effect->Position()), depth});
    }
}

void Collectable::DropEffects() {
    // The exchange empties carried_, so isMove() turns false and the next OnFrame goes to sleep.
    for (Node* effect : std::exchange(carried_, {})) {
        if (effect) effect->SetLocalPosition(startVector);
    }
}

}  // namespace qv
