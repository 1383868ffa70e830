/*
 * Switches a heart's fill, and plays the matching animation only while the heart is active.
 */
#include "ui/hud/HeartIcon.h"

#include "platform/motion/Animator.h"

namespace qv {

void HeartIcon::SetLit(bool lit) {
    fill->SetActive(lit);
    if (node().IsActiveInHierarchy()) animator->Play(lit ? "Gain" : "Lose");
}

}  // namespace qv
