#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "platform/widgets/scratching/AlphaMap.h"

namespace qv {

class ScratchCard;

// Measures how much of a scratch card is gone, and tells when that is enough.
class EraseProgress : public Component {
public:
    Ref<ScratchCard> card;
    // With a shape, only the places where it is at least as opaque as the cut-off count.
    AlphaMap shape;
    float cutOff = 0;
    float completeAt = 1;
    bool isCompleted = false;

    Event<float> onProgress;
    Event<> onCompleted;

    // From 0 to 1.
    float Share() const;

    void OnCreate() override;

private:
    void Measure();
};

}  // namespace qv
