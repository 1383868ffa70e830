#pragma once

#include "run/elements/BaseElement.h"

namespace qv {

class Jump;

// The finish line. It ends the level, unless another endless pass follows: then its pad throws the cat across the gap.
class Finish : public BaseElement {
public:
    // From the finish to the start pad of the next pass.
    static constexpr float kGap = 5;

    Ref<Jump> jumpFinish;

    void IfiniteMode(bool ifinite);

    void Initialize() override;
    void TriggerEnter(BaseBall& ball) override;
    void ResetElement() override;

private:
    // The pad's own values.
    float jumpDistance = 0;
    float jumpHeightMax = 0;
};

}  // namespace qv
