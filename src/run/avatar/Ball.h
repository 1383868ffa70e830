#pragma once

#include <utility>
#include <vector>

#include "platform/motion/Easing.h"
#include "run/avatar/BaseBall.h"

namespace qv {

// The cat's motion: a small state machine for jumps, landings and falls, and the steering that follows the finger.
class Ball : public BaseBall {
public:
    static constexpr float DefaultRoleMoveLimit = 10;
    static constexpr float MaxRotateEuler = 60;

    bool useCurve = false;  // `curve` reshapes the share of a jump.
    Curve curve;
    bool ifDropDieStatic = false;  // A fatal drop goes straight down.
    float RoleMoveLimit = DefaultRoleMoveLimit;
    std::vector<Vec2> allPosition;  // The ground's profile across the track; empty when it is flat.

    void Initialize(Node& parent, Vec3 startLocalPos) override;
    void StartBall() override;
    void ResetBall() override;
    void ChangeStateTo(BallState state) override;
    void UpdateRole() override { (this->*currentUpdate)(); }
    void StepBall() override { UpdateResetTileList(); }

    void CallBeginJump(Vec3 beginPos, Vec3 endPos, Vec3 normalDir, float heightY, JumpType jType) override;
    void CallEndJump(float tileY, bool ifContinue) override;
    void OverJump() override;
    void BeginDropDie() override;
    void OnTileEnter(Tile& tile) override;
    bool IsCarriedBy(const Tile& tile) const override;
    // The share of the jump that lies behind it, which may be above 1.
    float GetJumpPercent() const;

    // Other ways of moving, which no element of the present tracks asks for.

    void CrashBall();
    void CallBeginDrop(Vec3 beginPos, Vec3 endPos, Vec3 normalDir, float heightY);
    void Dropping();
    void ChangeToCutscene();
    void ChangeToStartAnim();
    void ChangeToMove();
    void ChangeToFly();
    void ChangeToGlide();
    void ChangeToFloat();
    void ChangeToWin() { ChangeStateTo(BallState::Finish); }
    void SetTurningX(float degree);
    void FlyMove(Vec2 deltaPos);
    void LerpToRailPath(float percent, float offset);
    float GetMoveXParam(float targetX) const;
    void InfluencedByRole(float& deltaX, float posDeltaX) const;
    // The point on the ground's profile, and its slope in degrees.
    std::pair<Vec3, float> GetPositionAngle(Vec3 value) const;
    static float GetAngle(Vec2 start, Vec2 end);

    // Puts it there at once, on the ground's profile, as though the finger had.
    void SteerTo(float x);
    // Where the finger wants it.
    float Destination() const { return destination; }
    // Follows the finger.
    void OnFrame() override;
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

private:
    using Handler = void (Ball::*)();

    void ResetState();
    // In these states it waits for something else to move it.
    void UpdateStatic() {}
    void UpdateStartAnim() {}
    void UpdateCutscene() {}
    void UpdateNormalDrop() {}
    void UpdateCrash() {}

    void UpdateLand();
    void UpdateFinish() { Spin(); }
    void UpdateMove();
    void UpdateJump();
    void UpdateDropDie();
    void UpdateResetTileList();
    void BeginJump(Vec3 beginPos, Vec3 endPos, Vec3 normalDir, float heightY, JumpType jType);
    void BeginDrop(Vec3 beginPos, Vec3 endPos, Vec3 normalDir, float heightY);
    float Jumping();
    void ResetPosY(float tileY);
    void Turn();
    void Spin();
    void TriggerRolePlayAnim(AnimType animType);

    Handler currentUpdate = &Ball::UpdateStatic;
    Vec3 StartRoleLocalPos{0};
    JumpType jumpType = JumpType::Normal;
    std::vector<Ref<Tile>> collideTileList;  // The tiles underfoot, the latest first.

    std::optional<Vec2> pos;  // Where the finger came down.
    float centerX = 0;        // Where the cat was then.
    float destination = 0;

    Vec3 dropBeginPos{0};
    Vec3 dropDir{0};
    float dropBeginY = 0;
    float dropDistance = 0;
    float dropHeightY = 0;
};

}  // namespace qv
