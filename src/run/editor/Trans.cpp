/*
 * Runs the base element's touch handling, then calls the level controller's ball switch.
 */
#include "run/editor/Trans.h"

#include "run/controller/GameControllerForRuntime.h"

namespace qv {

void Trans::TriggerEnter(BaseBall& ball) {
    BaseElement::TriggerEnter(ball);
    Controller().BallSwitch();
}

}  // namespace qv
