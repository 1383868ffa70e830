/*
 * Collects a bead on contact: it reports to the controller, scores a Perfect, hides the sphere and
 * pays out. A reset shows the sphere again.
 */
#include "run/elements/FollowMid.h"

#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/effects/SkillEffectAnimator.h"

namespace qv {

void FollowMid::PlayParticle() { ShowOnly(goParticle, Controller().Theme); }

void FollowMid::Initialize() {
    Collectable::Initialize();
    ShowSphere(true);
}

void FollowMid::TriggerEnter(BaseBall& ball) {
    SetColliderEnabled(false);
    Controller().UpdateFollows(*this);
    Judge(true);
    ShowSphere(false);
    PayOut(ball, SkillEffectAnimator::kColors3D);
    ball.PulseTail();
}

void FollowMid::ResetElement() {
    Collectable::ResetElement();
    ShowSphere(true);
    SetThemeChange(false);
}

void FollowMid::ShowSphere(bool isShow) {
    SetActive(goSphere, isShow);
    // The marker goes out either way, so collecting or resetting the bead also clears what
    // PlayParticle lit.
    SetActive(goParticle, false);
}

}  // namespace qv
