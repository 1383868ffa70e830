#include "run/elements/HoldPointItem.h"

#include "run/avatar/BaseBall.h"
#include "run/elements/Tile.h"

namespace qv {

void HoldPointItem::Init(Tile& bar) {
    hold = bar;
    SetCollider();
    ResetElement();
}

void HoldPointItem::TriggerEnter(BaseBall& ball) {
    SetColliderEnabled(false);
    // Its effects are not kept by theme: all of them go off.
    SetActive(hold->isPerfect ? goModelEffect : goModelGreatEffect, true);
    Score(hold->isPerfect);
    SetActive(goPoints, false);
    ball.PulseTail();
}

void HoldPointItem::ResetElement() {
    SetColliderEnabled(true);
    SetThemeChange(false);
    HideEffects();
    SetActive(goPoints, true);
}

}  // namespace qv
