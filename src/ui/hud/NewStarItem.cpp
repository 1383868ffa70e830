/*
 * Plays a marker's animator states, but only while the marker is active in the scene.
 */
#include "ui/hud/NewStarItem.h"

#include "platform/motion/Animator.h"

namespace qv {

void NewStarItem::Disable() { node().Destroy(); }

void NewStarItem::Play(const char* state) {
    if (node().IsActiveInHierarchy()) goStarAnimator->Play(state);
}

}  // namespace qv
