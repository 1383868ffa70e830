#pragma once

#include "platform/scene/Component.h"

namespace qv {

class Animator;
class WorldText;

// The judgement that pops up in the world after a landing.
class New3DCombo : public Component {
public:
    Ref<WorldText> perfectCombo;
    Ref<Animator> animator;

    void SetPerfectCombo();
    void SetGreatCombo();
    void SetMissCombo();
    void SetNormalCombo();
    void SetCombo(int combo);
};

}  // namespace qv
