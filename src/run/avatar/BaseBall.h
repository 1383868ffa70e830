#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/Template.h"
#include "run/avatar/AnimType.h"
#include "run/avatar/JumpUtil.h"

namespace qv {

class Animator;
class AudioClip;
class AudioSource;
class Material;
class RoleTail;
class Tile;

// The cat (the "ball") as the track and the screens see it: its state, looks and sounds. The rig moves it forward;
// `Ball` adds the rest of its motion.
class BaseBall : public Component {
public:
    enum class BallState {
        Static,
        StartAnim,
        Cutscene,
        Move,
        JumpUp,
        JumpDown,
        Land,
        NormalDrop,
        DropDie,
        CrashDie,
        Finish,
        PathToMove,
        PathToMoveFixed,
        SwingingRope,
        Glide,
        PathToMoveLerp
    };
    enum class JumpType { Normal, Super, QTE, QTEBetween, Ship, Back, Dance, NoAnim };
    enum class AudioType { Score0, Score1, Score2, Coin, Jump, Die };
    enum class InputType { Horizen, FreeMove };

    static constexpr int kLayer = 6;
    static constexpr std::string_view kBodyPath = "Model/Node/Ball01/Ball";

    // The cat in play.
    static inline Ref<BaseBall> theBall;
    static Vec3 BallPosition();

    // Wired by the template.
    Ref<Node> ballModelObj;             // Turned for the 2D view.
    Ref<Node> ballRoleObj;              // Spins forward.
    Ref<Animator> _roleAnimator;        // Optional. Its states are "Idle", "Jump", "Hold" (with "Blend") and "End".
    Ref<RoleTail> roleTail;             // Optional.
    std::vector<Ref<Node>> allTail;     // Shown one by one as partners are collected.
    std::vector<Ref<AudioSource>> ass;  // Sound sources, used in turn.
    std::vector<std::shared_ptr<AudioClip>> acs;  // A clip for each `AudioType`.
    std::shared_ptr<Material> goRenderer;         // These two take the "Rainbow" switch.
    std::shared_ptr<Material> goRendererTwo;
    float ForwardRotateSpeed = 1080;  // Degrees a second.
    float jumpScale = 1;

    BallState CurrentState = BallState::Static;
    InputType currentInputType = InputType::Horizen;
    bool IsInvincible = false;
    bool Is2D = false;
    bool IfWinBeforeFinish = false;  // It no longer leans after the finger.
    bool isFinish = false;           // The finish line is behind it, and steering is over.
    Ref<Tile> LastTile;              // The last one it landed on.
    Ref<Tile> CurrentTile;           // The one it stands on.
    std::optional<JumpUtil> jumpUtilInfo;

    bool IfJumpingUp() const { return CurrentState == BallState::JumpUp; }
    bool IfJumpingDown() const { return CurrentState == BallState::JumpDown; }
    bool IfJumping() const { return IfJumpingUp() || IfJumpingDown(); }
    bool IfDropping() const { return CurrentState == BallState::NormalDrop; }
    bool IfDie() const { return CurrentState == BallState::DropDie || CurrentState == BallState::CrashDie; }

    virtual void ChangeStateTo(BallState state) = 0;
    void ChangeInputType(InputType inputType) { currentInputType = inputType; }
    // It is the player's own cat, whose landings are felt.
    bool main() const { return theBall == this; }

    // Life

    virtual void Initialize(Node& parent, Vec3 startLocalPos);
    virtual void StartBall() { Move(); }
    virtual void ResetBall();
    // The level controller's two calls in each frame: the state's motion, then the tiles underfoot.
    virtual void UpdateRole() = 0;
    virtual void StepBall() = 0;
    void UnloadLocal(bool ifHide) { node().SetActive(!ifHide); }
    void DestroyLocal();

    // What the track does to it

    virtual void CallBeginJump(Vec3 beginPos, Vec3 endPos, Vec3 normalDir, float heightY, JumpType jType) = 0;
    // Lands it, if it is on its way down.
    virtual void CallEndJump(float tileY, bool ifContinue) = 0;
    // Ends a jump wherever it is.
    virtual void OverJump() = 0;
    virtual void BeginDropDie() = 0;
    virtual void OnTileEnter(Tile& tile) = 0;
    virtual bool IsCarriedBy(const Tile& tile) const = 0;
    virtual void OnTileExit(Tile& /*tile*/) {}
    virtual void CallEndDrop(float /*tileY*/) {}

    // Place

    void SetPosition(Vec3 position) { node().SetPosition(position); }
    void SetPositionX(float x) { Shift(0, x - node().Position().x); }
    void SetPositionY(float y) { Shift(1, y - node().Position().y); }
    void SetPositionZ(float z) { Shift(2, z - node().Position().z); }
    void SetLocalPosition(Vec3 position) { node().SetLocalPosition(position); }
    void SetLocalPositionX(float x) { SetLocalCoordinate(0, x); }
    void SetLocalPositionY(float y) { SetLocalCoordinate(1, y); }
    void SetLocalPositionZ(float z) { SetLocalCoordinate(2, z); }
    // Puts it there without touching what lies between.
    void ForceMoveTo(Vec3 position);
    // It was put somewhere else, and has not touched what lies between.
    void Teleported();
    float BallMoveOffset() const;

    // Looks and sounds

    void Idle();
    void Move();
    void Hold();
    void End();
    void PlayAudio(AudioType t);
    void ShowHideInvincible(bool isShow);
    void SetRainbowShowHide(int isShow);
    // Builds the tail from copies of the board.
    void InitRoleTail(const Template& go);
    void RoleRotate(bool is3D);
    void ResetTail();
    void ShowRoleTail();
    // Sends a pulse down the tail.
    void PulseTail();

protected:
    // Hooks for a model that does more than the cats do: further animations, a trail, leaning into a turn, being
    // pushed.
    virtual void RolePlayAnim(AnimType /*animType*/) {}
    virtual void ResetAnimFlag() {}
    virtual void BeginCloseTrail() {}
    virtual void MoveX(float /*targetX*/) {}
    virtual void ResetTurning(float /*horizonDegree*/) {}
    virtual void UpdateForceMove() {}
    virtual void ReleaseLocal() {}

    void ResetInputParam(float speed) { SlideSpeed = speed; }
    void SetInvincible(bool i, bool isInit);

    float SlideSpeed = 4;

private:
    // Leaves the other local coordinates alone, which a round trip through the world would wear away.
    void Shift(int axis, float distance) { SetLocalCoordinate(axis, node().LocalPosition()[axis] + distance); }
    void SetLocalCoordinate(int axis, float value);
    void PlayRoleState(std::string_view state);

    std::size_t asIdx = 0;
    int roleTailCount = -1;
    bool left1 = false;  // Each hold leans the other way.
};

}  // namespace qv
