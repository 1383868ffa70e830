/*
 * Shows a board built from a template until the cat touches it, then hides it, shows the cat's
 * tail and lets the effects ride with the rig. Init must come before a contact or a reset, since
 * both use the tailModel it sets.
 */
#include "run/elements/Partner.h"

#include "run/avatar/BaseBall.h"
#include "run/avatar/RoleTail.h"
#include "run/avatar/TailModel.h"
#include "run/controller/GameControllerForRuntime.h"

namespace qv {

void Partner::Init(const Template& go) {
    // Init can run again with another template: the former board goes first, so that two never
    // stand together.
    if (goPartnerModel) goPartnerModel->Destroy();
    goPartnerModel = Instantiate(go, goModelParent);
    tailModel = goPartnerModel->Get<TailModel>();
    tailModel->Hide();
    ShowHide(true);
}

void Partner::ShowHide(bool isShow) {
    if (tailModel) tailModel->goModel->SetActive(isShow);
}

void Partner::Initialize() {
    Collectable::Initialize();
    if (goEditor) goEditor->SetActive(false);
}

void Partner::TriggerEnter(BaseBall& ball) {
    SetColliderEnabled(false);
    if (ball.roleTail) ball.roleTail->ShowTail();
    ball.ShowRoleTail();
    ShowHide(false);
    ThemeChange();
    PlayAnimator("Tile");
    PortalAnimator();
    Controller().Perfect(true);
    tailModel->Effect();
    CarryEffects(tailModel->goPartnerPerfectEffect);
}

void Partner::ResetElement() {
    // Effects still riding from the last pickup are put back before the board is shown again.
    Collectable::ResetElement();
    ShowHide(true);
    tailModel->Hide();
}

}  // namespace qv
