#pragma once

#include "platform/scene/Component.h"

namespace qv {

class Animator;

// One marker on the progress bar.
class NewStarItem : public Component {
public:
    Ref<Animator> goStarAnimator;

    // Lights up with a flourish; goes dark; is simply lit.
    void Show() { Play("StarBG"); }
    void Hide() { Play("Normal"); }
    void Resident() { Play("StarBG_Loop"); }
    // Destroys the marker.
    void Disable();

private:
    void Play(const char* state);
};

}  // namespace qv
