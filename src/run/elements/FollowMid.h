#pragma once

#include "run/elements/Collectable.h"

namespace qv {

// A bead of a follow run.
class FollowMid : public Collectable {
public:
    std::vector<Ref<Node>> goSphere;
    std::vector<Ref<Node>> goParticle;  // For each theme: marks it as the next one to collect.

    void PlayParticle();

    void Initialize() override;
    void TriggerEnter(BaseBall& ball) override;
    void ResetElement() override;

private:
    void ShowSphere(bool isShow);
};

}  // namespace qv
