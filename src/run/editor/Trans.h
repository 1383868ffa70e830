#pragma once

#include "run/elements/BaseElement.h"

namespace qv {

// A test element that asks the level controller to switch the avatar when it is touched.
class Trans : public BaseElement {
public:
    void TriggerEnter(BaseBall& ball) override;
};

}  // namespace qv
