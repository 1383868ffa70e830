// The cat's other ways of moving: crashing, dropping, flying and following a slope.
#include "platform/graphics/particles/ParticleSystem.h"
#include "run/avatar/Ball.h"
#include "run/rig/Railway.h"

namespace qv {

// Unlike `BeginDropDie`, this spares an invincible cat and one in a cutscene. Only the body is
// hidden, so that the burst, under the same node, can still be seen; `ResetState` shows the body
// again.
void Ball::CrashBall() {
    if (IfDie() || IsInvincible || CurrentState == BallState::Cutscene) return;
    node().Find(kBodyPath)->SetActive(false);
    const Node* effect = node().Find("Model/Node/Ball01/Effect");
    if (auto* burst = effect ? effect->Get<ParticleSystem>() : nullptr) burst->Play();
    ChangeStateTo(BallState::CrashDie);
    PlayAudio(AudioType::Die);
}

// The handler for NormalDrop is empty, so the cat sinks only when `Dropping` is called.
void Ball::CallBeginDrop(Vec3 beginPos, Vec3 endPos, Vec3 normalDir, float heightY) {
    BeginDrop(beginPos, endPos, normalDir, heightY);
    ChangeStateTo(BallState::NormalDrop);
}

void Ball::BeginDrop(Vec3 beginPos, Vec3 endPos, Vec3 normalDir, float heightY) {
    // The fall is measured from the cat's own height, not from `beginPos`.
    dropBeginY = node().Position().y;
    dropBeginPos = beginPos;
    dropDir = normalDir;
    dropHeightY = heightY;
    dropDistance = glm::distance(beginPos, endPos);
    RolePlayAnim(AnimType::JumpState);
}

void Ball::Dropping() {
    // Guards the division below when both ends are the same point.
    if (dropDistance == 0) return;
    const float share = glm::dot(dropBeginPos - node().Position(), dropDir) / dropDistance;
    // The square gives a fall that quickens, and makes the sign of `dropDir` irrelevant. With a
    // height of 4, half way is 1 down and the end is 4 down.
    const float dropDeltaY = -dropHeightY * share * share;
    SetPositionY(dropBeginY + dropDeltaY);
}

void Ball::TriggerRolePlayAnim(AnimType animType) {
    if (!IfDie()) RolePlayAnim(animType);
}

void Ball::ChangeToCutscene() {
    ChangeStateTo(BallState::Cutscene);
    RolePlayAnim(AnimType::StandUpToRun);
}

void Ball::ChangeToStartAnim() {
    ChangeStateTo(BallState::StartAnim);
    RolePlayAnim(AnimType::SquatToStandUp);
}

void Ball::ChangeToMove() {
    // Comes before the change of state, because in Move the cat would no longer count as dead.
    TriggerRolePlayAnim(AnimType::RunState);
    ChangeStateTo(BallState::Move);
}

void Ball::ChangeToFly() {
    // Changes only the animation; the jump's arc goes on.
    if (IfJumping()) RolePlayAnim(AnimType::FlyState);
}

void Ball::ChangeToGlide() {
    // Glide has no handler of its own, so from here on `UpdateRole` stops following the arc.
    if (IfJumping()) ChangeStateTo(BallState::Glide);
}

void Ball::ChangeToFloat() {
    if (IfJumping()) RolePlayAnim(AnimType::FloatState);
}

void Ball::SetTurningX(float degree) { ResetTurning(std::clamp(degree, -MaxRotateEuler, MaxRotateEuler)); }

void Ball::FlyMove(Vec2 deltaPos) {
    node().SetPosition(node().Position() + node().Up() * deltaPos.y + node().Right() * deltaPos.x);
}

void Ball::LerpToRailPath(float percent, float offset) {
    const Node& rig = Railway::theRailway->node();
    const Vec3 from = node().Position();
    const Vec3 to = Lerp(from, rig.Position() + rig.Right() * offset, Clamp01(percent));
    // Keeps the cat's own height and draws it only across the ground.
    node().SetPosition({to.x, from.y, to.z});
}

float Ball::GetMoveXParam(float targetX) const {
    // A target of exactly 0 gives no movement, wherever the cat is.
    return targetX == 0 ? 0 : (targetX - node().Position().x) * SlideSpeed;
}

void Ball::InfluencedByRole(float& deltaX, float posDeltaX) const {
    // Stops only movement further outwards: at 11 with a limit of 10, a positive step becomes 0
    // and a negative one passes.
    if ((deltaX > 0 && posDeltaX > RoleMoveLimit) || (deltaX < 0 && posDeltaX < -RoleMoveLimit)) deltaX = 0;
}

// The profile's points must run from left to right. The height is that of the segment's left
// point, not interpolated, and a point shared by two segments belongs to the left one. Outside the
// profile the value comes back unchanged with no slope.
std::pair<Vec3, float> Ball::GetPositionAngle(Vec3 value) const {
    for (std::size_t i = 1; i < allPosition.size(); ++i) {
        const Vec2 left = allPosition[i - 1];
        const Vec2 right = allPosition[i];
        if (left.x <= value.x && value.x <= right.x) return {{value.x, left.y, value.z}, GetAngle(left, right)};
    }
    return {value, 0};
}

// From (0, 0) to (1, 0) gives 90 - 90 = 0; to (1, 1) it gives 135 - 90 = 45, so ground that rises
// to the right is positive.
float Ball::GetAngle(Vec2 start, Vec2 end) { return glm::degrees(std::atan2(end.x - start.x, start.y - end.y)) - 90; }

}  // namespace qv
