#pragma once

#include "run/avatar/BaseBall.h"
#include "run/elements/BaseElement.h"

namespace qv {

// A pit: touching it ends the run, whatever hearts are left.
class DropDie : public BaseElement {
public:
    void TriggerEnter(BaseBall& ball) override { ball.BeginDropDie(); }
};

}  // namespace qv
