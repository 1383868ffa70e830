/*
 * Hides the renderer at once when the target leaves its local origin, but waits for the end of the
 * frame to show it again.
 */
#include "ui/widgets/animation/ActiveThisIfNeed.h"

namespace qv {

void ActiveThisIfNeed::OnFrame() {
    if (!target || !render) return;
    if (target->LocalPosition() != Vec3(0)) {
        render->SetEnabled(false);
    } else if (!render->IsEnabled()) {
        StartRoutine(ShowAtEndOfFrame());
    }
}

Routine ActiveThisIfNeed::ShowAtEndOfFrame() {
    co_await EndOfFrame();
    if (render) render->SetEnabled(true);
}

}  // namespace qv
