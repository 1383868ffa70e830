#pragma once

#include "run/elements/Tile.h"

namespace qv {

// A pad: it judges the landing and launches the next jump. One that ends a follow run may have an animator on its own
// node, with the states "FollowEnd_Normal" and "FollowEnd_Out".
class Jump : public Tile {
public:
    static constexpr float kHeightMax = 2;

    float JumpDistance = 3;
    float JumpHeightParam = 0.3f;  // Height for each unit of length.
    float jumpHeightMax = kHeightMax;
    float initJumpDistance = 0;  // As the level gave it.

    float JumpHeight() const { return std::min(jumpHeightMax, JumpDistance * JumpHeightParam); }

    void PreInitialize(const ElementData& data) override;
    void Initialize() override;
    void TriggerEnter(BaseBall& ball) override;
    void ResetElement() override;
    void OnDrawGizmos(Gizmos& gizmos) const override;

    // Settles a pad that is part of another element where it now stands, and gives it its time in the song.
    void Init(const BaseElement& owner);
    void Rearm() { SetColliderEnabled(true); }
    // Readies it for the cat to be revived on.
    void JumpDeath();
    void FollowEndAnimator() { PlayOwnState("FollowEnd_Out", 1); }
    void StartFollowEndAnimator() { PlayOwnState("FollowEnd_Normal"); }

private:
    // Judges a landing at this x.
    void UIChange(float x);
    void PortalMethod();
    void Launch(BaseBall& ball);
    void PlayOwnState(std::string_view state, float normalizedTime = 0);

    Ref<Animator> jumpAnimator;
};

}  // namespace qv
