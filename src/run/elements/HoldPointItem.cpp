#include "run/elements/HoldPointItem.h"

#include "run/avatar/BaseBall.h"
#include "run/elements/Tile.h"

namespace qv {

void HoldPointItem::Init(Tile& bar) {
    hold = bar;
    ResetElement();
}

void HoldPointItem::TriggerEnter(BaseBall& ball) {
    SetColliderEnabled(false);
    Judge(hold->isPerfect);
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
