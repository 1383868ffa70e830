/*
 * Changes the flags that gate callbacks and lets Lifecycle act on them at once, so OnEnable or
 * OnDisable may run inside SetEnabled.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/Routine.h"

namespace qv {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }

void Component::Wake(Phase phase) {
    sleeping_ &= ~Bit(phase);
    Lifecycle::Enlist(*this, phase);
}

}  // namespace qv
