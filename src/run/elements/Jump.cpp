/*
 * Judges the cat's landing on a pad and sends it off on the next arc. TriggerEnter reports the
 * tile, scores through UIChange, then ends the current jump and launches a new one. A pad inside
 * another element gets its position and song time from Init, and JumpDeath readies a pad for a
 * revival.
 */
#include "run/elements/Jump.h"

#include "platform/motion/Animator.h"
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/editor/Gizmos.h"
#include "run/elements/Portal.h"
#include "run/map/GameMap.h"

namespace qv {

void Jump::PreInitialize(const ElementData& data) {
    Tile::PreInitialize(data);
    jumpHeightMax = kHeightMax;
    JumpDistance = initJumpDistance = data.jumpDistance;
}

void Jump::Initialize() {
    Tile::Initialize();
    jumpAnimator = node().Get<Animator>();
}

void Jump::Init(const BaseElement& owner) {
    initPosition = node().Position();
    // The pad's time is the owner's plus the travel time between them: 6 units beyond an owner at
    // 10 s, with a forward speed of 3, gives 12 s.
    musicTime =
        owner.musicTime + (initPosition.z - owner.initPosition.z) / node().GetInParents<GameMap>()->forwardSpeed;
}

void Jump::ResetElement() {
    Tile::ResetElement();
    Rearm();
    if (cubeType == CubeType::FollowEnd) StartFollowEndAnimator();
}

void Jump::TriggerEnter(BaseBall& ball) {
    // The cat waits on the start pad, and on the one it was revived on, until the run sets off.
    const bool isWaitedOn = isDeath || node().name == "Start";
    // Returning before the collider is disabled keeps the pad armed for a later contact.
    if ((isWaitedOn && !Controller().Playing) || ball.IfDie()) return;

    SetColliderEnabled(false);
    ball.OnTileEnter(*this);
    UIChange(ball.node().Position().x);
    ball.Move();
    if (cubeType == CubeType::FollowEnd) ball.PulseTail();

    // A cat that is still rising keeps its arc: the pad has been scored and its collider is off,
    // but it launches nothing.
    if (ball.IfJumpingUp()) return;
    ball.CallEndJump(RealPosY(), true);
    Launch(ball);
}

void Jump::UIChange(float x) {
    if (cubeType == CubeType::None) return;
    PlayAnimator("Tile");
    ThemeChange();
    PortalMethod();
    PortalAnimator();
    // A landing on the pad of a revival still animates and changes the theme, but it is not
    // scored.
    if (isDeath) return;
    Judge(IsPerfect(x));
    if (cubeType == CubeType::FollowEnd) PlayOwnState("FollowEnd_Out");
}

void Jump::PortalMethod() {
    // Begins the change into 2D at take-off. A portal that leads into 3D ignores the call.
    if (portal && cubeType == CubeType::Jump) portal->SetCamera();
}

void Jump::Launch(BaseBall& ball) {
    const Vec3 here = node().Position();
    const Vec3 forward = ball.node().Forward();
    // The arc starts at the pad's own position, not at the point of contact, so an off-centre
    // landing does not shift the target.
    ball.CallBeginJump(here, here + forward * JumpDistance, forward, JumpHeight(), BaseBall::JumpType::Super);
    if (ball.main()) Controller().Vibrate();
    ball.PlayAudio(BaseBall::AudioType::Jump);
}

void Jump::PlayOwnState(std::string_view state, float normalizedTime) {
    if (jumpAnimator) jumpAnimator->Play(state, normalizedTime);
}

void Jump::JumpDeath() {
    isDeath = true;
    if (cubeType != CubeType::None) {
        PlayAnimator("Idel");
        // A pad with a type of its own moves itself to the middle; one of type None inside a hold
        // moves the whole bar instead.
        SetX(0);
    } else if (auto* owner = node().Parent()->Get<BaseElement>(); owner && owner->cubeType == CubeType::Hold) {
        owner->SetX(0);
    }
}

void Jump::OnDrawGizmos(Gizmos& gizmos) const {
    Tile::OnDrawGizmos(gizmos);
    if (const Node* point = node().Find("triggerPoint")) gizmos.Cube(point->Position(), {1, 0.1f, 0.1f}, Gizmos::kRed);
    if (JumpDistance == 0) return;

    constexpr float kSegment = 0.1f;
    const Vec3 here = node().Position();
    const JumpUtil arc(here, here + node().Forward() * JumpDistance, node().Forward(), JumpHeight(), here.y);
    const auto point = [&](int segment) {
        const Vec3 below = here + arc.jumpForward * (segment * kSegment);
        return Vec3(below.x, arc.GetHeightByPercent(arc.GetPercentByPosZ(below)), below.z);
    };
    // A distance of 3 is drawn as 30 segments of 0.1, and a very short one still gets three.
    const int segments = std::max(3, static_cast<int>(std::ceil(JumpDistance * 10)));
    for (int i = 0; i < segments; ++i) gizmos.Line(point(i), point(i + 1), Gizmos::kCyan);
}

}  // namespace qv
