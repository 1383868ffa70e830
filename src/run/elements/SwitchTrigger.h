#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Tells the level controller, once, that the cat has reached the place for another view.
class SwitchTrigger : public Component {
public:
    int cameraType = 0;

    void Initialize(int view) { cameraType = view; }
    void ResetElement();
    void OnContactEnter(Collider& other) override;
};

}  // namespace qv
