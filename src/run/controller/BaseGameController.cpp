/*
 * Gives a soft haptic tap, with MuteVibration looked up at each call.
 */
#include "run/controller/BaseGameController.h"

#include "platform/services/Haptics.h"

namespace qv {

void BaseGameController::Vibrate() const {
    if (!MuteVibration) Haptics::Get().SoftImpact();
}

}  // namespace qv
