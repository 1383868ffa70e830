/*
 * Wins the level at the line, or lets the run go on when another pass follows. Initialize saves
 * the pad's own jump values, so that IfiniteMode can switch between them and the gap jump on each
 * reset.
 */
#include "run/elements/Finish.h"

#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/elements/Jump.h"

namespace qv {

void Finish::Initialize() {
    jumpFinish->Init(*this);
    jumpDistance = jumpFinish->JumpDistance;
    jumpHeightMax = jumpFinish->jumpHeightMax;
    BaseElement::Initialize();
}

void Finish::IfiniteMode(bool ifinite) {
    // At the default 0.3 of height per unit, the gap of 5 gives a jump 1.5 high, under the cap of
    // 2.
    jumpFinish->JumpDistance = ifinite ? kGap : jumpDistance;
    jumpFinish->jumpHeightMax = ifinite ? Jump::kHeightMax : jumpHeightMax;
}

void Finish::TriggerEnter(BaseBall& ball) {
    SetColliderEnabled(false);
    if (Controller().HasAnotherPass()) return;
    ball.End();
    Controller().WinFinish();
    ShowEffect();
}

void Finish::ResetElement() {
    BaseElement::ResetElement();
    SetThemeChange(false);
    SetColliderEnabled(true);
    jumpFinish->Rearm();
    IfiniteMode(Controller().HasAnotherPass());
}

}  // namespace qv
