/*
 * Small helpers that the overlays share for their canvas, their animations and their removal.
 */
#include "templates/ads/AdLayers.h"

#include "platform/motion/Animator.h"
#include "platform/widgets/Canvas.h"

namespace qv {

void MakeOverlay(Node& root, std::string name, AdLayer layer) {
    root.name = std::move(name);
    // The enum's value becomes the canvas's number, so the order of the enumerators matters:
    // FullScreen is 202.
    root.Add<Canvas>(static_cast<int>(layer));
}

void AnimateUnscaled(Node& root) {
    for (Animator* animator : root.GetAllInTree<Animator>(true)) animator->unscaled = true;
}

void Dismiss(Node* root) {
    if (!root) return;
    root->SetActive(false);
    root->Destroy();
}

}  // namespace qv
