/*
 * Asks the current controller for another view when a node on the cat's layer that has a Ball
 * touches it. The collider then stays off until ResetElement.
 */
#include "run/elements/SwitchTrigger.h"

#include "platform/contacts/Collider.h"
#include "run/avatar/Ball.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/elements/BaseElement.h"

namespace qv {

void SwitchTrigger::ResetElement() { node().Get<Collider>()->SetEnabled(true); }

void SwitchTrigger::OnContactEnter(Collider& other) {
    if (other.node().layer != BaseBall::kLayer || !other.node().Get<Ball>()) return;
    node().Get<Collider>()->SetEnabled(false);
    const auto* element = node().Parent()->Get<BaseElement>();
    // The parent element sets the blend time; without one it is 1.5.
    GameControllerForRuntime::Current()->CameraChange(cameraType, element ? element->blendTimeSwitch : 1.5f);
}

}  // namespace qv
