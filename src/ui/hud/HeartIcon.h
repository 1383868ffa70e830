#pragma once

#include "platform/scene/Component.h"

namespace qv {

class Animator;

// One heart of the heads-up display: a frame that stays, and a fill that comes and goes.
class HeartIcon : public Component {
public:
    Ref<Node> fill;
    Ref<Animator> animator;  // Has the states "Gain" and "Lose".

    void SetLit(bool lit);
};

}  // namespace qv
