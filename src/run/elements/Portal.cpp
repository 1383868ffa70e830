/*
 * Runs a change of view in two steps, the cover and the fade-out. Pads, coins, trigger points and
 * the portal itself may all ask for a step; Advance lets it through once, for the right view and
 * stage_, until Rearm starts over. Init needs last and next to be linked, and sets the outer
 * entries and the length of the pad's jump.
 */
#include "run/elements/Portal.h"

#include "platform/contacts/Collider.h"
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/elements/Jump.h"
#include "run/rig/Railway.h"
#include "run/view/CameraUtility.h"
#include "run/view/ThemeController.h"

namespace qv {

void Portal::Initialize() {
    BaseElement::Initialize();
    // The pad must stand at entry 2 before its Init, which derives its song time from its
    // position.
    jumpPortal->node().SetPosition(allPortalTrigger.at(2)->node().Position());
    jumpPortal->node().SetActive(CameraType == kView3D);
    jumpPortal->Init(*this);
}

void Portal::Init() {
    const bool leaves3D = CameraType == kView2D;
    // A portal into 2D leaves 3D, so it takes the 3D shares. With last at 80, entry 1 at 100 and a
    // share of 0.5, entry 0 lies at 90.
    const float first = Lerp(last->Depth(), EntryDepth(1), leaves3D ? percentageOne_3D : percentageOne_2D);
    const float fourth = Lerp(EntryDepth(2), next->Depth(), leaves3D ? percentageTwo_3D : percentageTwo_2D);
    allPortalTrigger.at(0)->node().SetPosition({0, 0, first});
    allPortalTrigger.at(3)->node().SetPosition({0, 0, fourth});
    jumpPortal->JumpDistance = next->Depth() - jumpPortal->Depth();
}

void Portal::TriggerEnter(BaseBall&) {
    SetColliderEnabled(false);
    Controller().SetSpeed(CameraType == kView2D, Depth());
    Controller().CameraType = CameraType;
    // The element before the portal has begun the change, unless the cat missed it.
    SetCamera();
    // At most one of the two calls acts, since they ask for different views.
    CameraChange_2D_3D();
}

void Portal::ResetElement() {
    BaseElement::ResetElement();
    Rearm();
}

void Portal::Rearm() {
    stage_ = Stage::Ahead;
    SetColliderEnabled(true);
    jumpPortal->Rearm();
}

bool Portal::Advance(int view, Stage from) {
    if (CameraType != view || stage_ != from) return false;
    stage_ = from == Stage::Ahead ? Stage::Covering : Stage::Passed;
    return true;
}

void Portal::SetCamera() {
    // The call can come ahead of entry 0, so it passes on the seconds that are left until then.
    if (Advance(kView2D, Stage::Ahead)) Controller().mainCamera->CameraChange_3D_2D(SecondsToEntry(0), *this);
}

void Portal::CameraChange_2D_3D() {
    if (Advance(kView3D, Stage::Ahead)) Controller().themeController->CameraChange_2D_3D(SecondsToEntry(0), *this);
}

void Portal::CameraChange_3D_2D_One() {
    if (Advance(kView2D, Stage::Covering)) Controller().mainCamera->CameraChange_3D_2D_One(SecondsToEntry(3));
}

void Portal::CameraChange_2D_3D_One() {
    if (Advance(kView3D, Stage::Covering)) Controller().mainCamera->CameraChange_2D_3D_One(SecondsTo(next));
}

float Portal::GetAlphaTime() const { return SecondsTo(last); }

float Portal::EntryDepth(int entry) const { return allPortalTrigger.at(entry)->node().Position().z; }

float Portal::SecondsToEntry(int entry) const { return Controller().railway->SecondsTo(EntryDepth(entry)); }

float Portal::SecondsTo(const BaseElement* neighbour) const {
    // Without a neighbour, the time runs to the portal itself.
    return Controller().railway->SecondsTo(neighbour ? neighbour->Depth() : Depth());
}

void PortalTriggerEnter::OnContactEnter(Collider& other) {
    if (other.node().layer != BaseBall::kLayer) return;
    // The fade-out into 2D starts at entry 2 and the one into 3D at entry 3. Advance turns down
    // the one that does not suit this portal's view.
    if (index == 3) portal->CameraChange_3D_2D_One();
    if (index == 4) portal->CameraChange_2D_3D_One();
}

}  // namespace qv
