#pragma once

#include <vector>

#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"

namespace qv {

// One board, in the cat's tail or waiting on the track as a partner.
class TailModel : public Component {
public:
    std::vector<Ref<Node>> allExpression;           // One is shown, at random.
    Ref<Node> goModel;                              // What pulses.
    std::vector<Ref<Node>> goPartnerPerfectEffect;  // Shown when it is collected.
    float scale = 1.5f;                             // The peak of a pulse.
    bool isShow = false;

    void SetExpression();
    // One pulse.
    void TailAnimator(float animatorTime);
    void Show() { isShow = true; }
    // Hides the effects, not the board.
    void Hide() { SetActive(goPartnerPerfectEffect, false); }
    void Effect() { SetActive(goPartnerPerfectEffect, true); }
    void ResetElement();
    // Where the first effect rests.
    Vec3 GetStartVector() const;

private:
    void EndPulse();

    Tween tweener;  // The two halves of a pulse.
    Tween tweenerTwo;
};

}  // namespace qv
