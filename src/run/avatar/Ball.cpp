/*
 * Runs the cat through its states and steers it sideways. `ChangeStateTo` picks the handler that
 * `UpdateRole` then calls, while `OnFrame` follows the finger apart from the states. A jump lives
 * in `jumpUtilInfo`: `CallBeginJump` fills it, `UpdateJump` reads the height from it, and
 * `CallEndJump` clears it on landing. The list of tiles underfoot yields `CurrentTile`, and when
 * that is null `UpdateMove` may cost the cat hit points or begin the fatal drop.
 */
#include "run/avatar/Ball.h"

#include <map>

#include "platform/contacts/Collider.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "run/controller/BaseGameController.h"
#include "run/elements/Tile.h"
#include "run/level/TrackMetrics.h"
#include "shell/tables/bd_const.h"

namespace qv {
namespace {

constexpr float kDropSpeed = 6;
// Each step overshoots the finger a little and swings back, which feels eager.
constexpr float kSteerDivisor = 0.85f;

bool IsSuper(BaseBall::JumpType type) { return type == BaseBall::JumpType::Super || type == BaseBall::JumpType::QTE; }

}  // namespace

void Ball::Initialize(Node& parent, Vec3 startLocalPos) {
    BaseBall::Initialize(parent, startLocalPos);
    theBall = this;
    node().SetActive(true);
    node().SetParent(&parent);
    // Must be stored before `ResetState`, which puts the cat there.
    StartRoleLocalPos = startLocalPos;
    allPosition.clear();
    ResetState();
}

void Ball::ResetBall() {
    IsInvincible = false;
    ballModelObj->SetLocalPosition(Vec3(0));
    // Forgets the old tiles, so none from the last attempt can set the height in the next.
    CurrentTile = LastTile = nullptr;
    collideTileList.clear();
    jumpType = JumpType::Normal;
    jumpUtilInfo.reset();
    ChangeInputType(InputType::Horizen);
    ResetAnimFlag();
    ResetState();
    BaseBall::ResetBall();
}

void Ball::ResetState() {
    node().SetLocalPosition(StartRoleLocalPos).SetRotation(FromEuler(Vec3(0)));
    Teleported();
    ChangeStateTo(BallState::Static);
    IfWinBeforeFinish = ifDropDieStatic = false;
    ResetInputParam(bd_const::SlideSpeed);
    RoleMoveLimit = DefaultRoleMoveLimit;
    // The cat comes back to the middle: the target of the last attempt would drag it away at once.
    pos.reset();
    destination = StartRoleLocalPos.x;
    node().Find(kBodyPath)->SetActive(true);
    // The second argument marks a reset: the animator goes to its plain state and plays no closing
    // animation.
    SetInvincible(false, true);
}

void Ball::StartBall() {
    BaseBall::StartBall();
    ChangeStateTo(BallState::Move);
}

void Ball::OnFrame() {
    const BaseGameController* controller = BaseGameController::theCtrl;
    // Dropping `pos` here makes a finger that stays down through a stop take a fresh grip
    // afterwards.
    if (!controller || !controller->Playing || controller->MuiscStop || isFinish) return pos.reset();

    const float x = node().Position().x;
    if (Input::PointerHeld()) {
        // A finger that was already down when the run set off counts from where it is now.
        if (Input::PointerWentDown() || !pos) {
            pos = Input::Pointer();
            centerX = x;
        }
        // Steering is relative: a finger that crosses the whole canvas width moves the target by
        // `SlideSpeed`, wherever it came down. After it lifts, the last target stands.
        destination = centerX + (Input::Pointer().x - pos->x) * bd_const::SlideSpeed / Screen::kCanvasWidth;
    }
    // Each frame leaves about -0.18 of the gap. From 0 towards 0.85 the cat goes to 1, then to
    // about 0.82, as far as the track's limits allow.
    SetPositionX(std::clamp(x + (destination - x) / kSteerDivisor, -TrackMetrics::kMaxX, TrackMetrics::kMaxX));
}

void Ball::SteerTo(float x) {
    const Vec3 from = node().Position();
    // Target and position are set together, so `OnFrame` finds no gap to close.
    destination = x;
    SetPositionX(x);
    SetPositionY(GetPositionAngle({x, from.y, from.z}).first.y);
}

void Ball::ChangeStateTo(BallState state) {
    using enum BallState;
    static const std::map<BallState, Handler> updateStateList = {
        {Static, &Ball::UpdateStatic},         {StartAnim, &Ball::UpdateStartAnim}, {Move, &Ball::UpdateMove},
        {JumpUp, &Ball::UpdateJump},           {JumpDown, &Ball::UpdateJump},       {Land, &Ball::UpdateLand},
        {NormalDrop, &Ball::UpdateNormalDrop}, {DropDie, &Ball::UpdateDropDie},     {CrashDie, &Ball::UpdateCrash},
        {Finish, &Ball::UpdateFinish},         {Cutscene, &Ball::UpdateCutscene},
    };
    CurrentState = state;
    const auto handler = updateStateList.find(state);
    // A state without an entry, such as Glide, gets the empty handler and waits to be moved from
    // outside.
    currentUpdate = handler == updateStateList.end() ? &Ball::UpdateStatic : handler->second;
}

void Ball::UpdateLand() {
    // Land lasts for one update, and the cat already moves in that same update, so no step is
    // lost.
    ChangeStateTo(BallState::Move);
    UpdateMove();
}

void Ball::UpdateMove() {
    Spin();
    if (currentInputType != InputType::Horizen) return;
    Turn();
    // The height is taken from the tile at every update, so the cat follows a tile that rises or
    // sinks.
    if (CurrentTile) return ResetPosY(CurrentTile->RealPosY());

    BaseGameController& controller = *BaseGameController::theCtrl;
    // Past the finish the song is won, and the cat may run off the end of the track for nothing.
    if (IsInvincible || Is2D || controller.Finish) return;
    // While hit points remain the cat pays with them and stays in Move; only without them does it
    // fall.
    controller.HasMoreHp() ? controller.ReduceHP() : BeginDropDie();
}

void Ball::UpdateJump() {
    Turn();
    // `Jumping` must come first in the condition because it also sets the height. Behind
    // `IfJumpingUp` it would no longer run on the way down.
    if (Jumping() > 0.5f && IfJumpingUp()) {
        ChangeStateTo(BallState::JumpDown);
        if (jumpType == JumpType::Ship) RolePlayAnim(AnimType::JumpOnBoatDownState);
    }
    Spin();
}

void Ball::UpdateDropDie() {
    // Forward and down are added without normalising, so the slanted fall covers 6 units a second
    // in each direction.
    const Vec3 heading = (ifDropDieStatic ? Vec3(0) : node().Forward()) - node().Up();
    node().SetPosition(node().Position() + heading * (kDropSpeed * Time::Delta()));
}

void Ball::Turn() {
    IfWinBeforeFinish || !Input::PointerHeld() ? ResetTurning(0) : MoveX(0);
    UpdateForceMove();
}

void Ball::Spin() {
    const Quat turn = FromEuler({ForwardRotateSpeed * Time::Delta(), 0, 0});
    // Normalising at every step keeps rounding errors from building up in the rotation.
    ballRoleObj->SetLocalRotation(glm::normalize(ballRoleObj->LocalRotation() * turn));
}

void Ball::ResetPosY(float tileY) { SetPositionY(tileY + TrackMetrics::kStandHeight); }

// A second jump is refused while one is under way. Length counts only along `normalDir`: a jump
// along z with a `normalDir` along x is refused as well.
void Ball::CallBeginJump(Vec3 beginPos, Vec3 endPos, Vec3 normalDir, float heightY, JumpType jType) {
    // A jump of no length has no arc.
    if (IfJumping() || glm::dot(endPos - beginPos, normalDir) == 0) return;
    BeginJump(beginPos, endPos, normalDir, jumpScale * heightY, jType);
    if (CurrentState != BallState::Static) Move();
    ChangeStateTo(BallState::JumpUp);
}

void Ball::BeginJump(Vec3 beginPos, Vec3 endPos, Vec3 normalDir, float heightY, JumpType jType) {
    jumpUtilInfo.emplace(beginPos, endPos, normalDir, heightY, node().Position().y);
    jumpType = jType;
    if (jType == JumpType::Normal) RolePlayAnim(AnimType::JumpState);
    if (IsSuper(jType)) RolePlayAnim(AnimType::SuperJumpState);
    if (jType == JumpType::QTEBetween) RolePlayAnim(AnimType::JumpQTEBetweenState);
    if (jType == JumpType::Ship) RolePlayAnim(AnimType::JumpOnBoatUpState);
}

float Ball::GetJumpPercent() const { return jumpUtilInfo ? jumpUtilInfo->GetPercentByPosZ(node().Position()) : 0; }

// Needs the arc that `BeginJump` builds. A share below 0 counts as 0; the curve reshapes shares up
// to 1, and beyond that the raw share goes to the arc.
float Ball::Jumping() {
    float percent = std::max(0.f, GetJumpPercent());
    if (useCurve && percent <= 1) percent = curve.Evaluate(percent);
    SetPositionY(jumpUtilInfo->GetHeightByPercent(percent));
    return percent;
}

void Ball::CallEndJump(float tileY, bool ifContinue) {
    // A tile touched on the way up does not end the jump.
    if (!IfJumpingDown()) return;
    ResetPosY(tileY);
    BeginCloseTrail();
    ChangeStateTo(BallState::Land);
    jumpUtilInfo.reset();
    if (ifContinue) return;
    // `jumpType` outlives the arc and still tells which landing animation belongs to it.
    if (IsSuper(jumpType) || jumpType == JumpType::QTEBetween) RolePlayAnim(AnimType::SuperJumpToRoll);
    if (jumpType == JumpType::Ship) RolePlayAnim(AnimType::JumpOnBoatStandState);
}

void Ball::OverJump() {
    CallEndJump(0, true);
    // Set even where `CallEndJump` returned early, so a jump that is still rising is cut short
    // too.
    ChangeStateTo(BallState::Move);
}

void Ball::BeginDropDie() {
    if (IfDie()) return;
    ChangeStateTo(BallState::DropDie);
    RolePlayAnim(AnimType::DropDieState);
    // Makes the first step of the fall at once instead of waiting for the next update.
    UpdateDropDie();
}

void Ball::OnContactEnter(Collider& other) {
    if (auto* element = other.node().Get<BaseElement>(); element && !IfDie()) element->TriggerEnter(*this);
}

void Ball::OnContactExit(Collider& other) {
    if (auto* tile = other.node().Get<Tile>(); tile && !IfDie()) tile->TriggerExit(*this);
}

void Ball::OnTileEnter(Tile& tile) {
    if (IfDie()) return;
    collideTileList.insert(collideTileList.begin(), tile);
    // `LastTile` keeps this tile after `CurrentTile` has been cleared.
    CurrentTile = LastTile = tile;
}

bool Ball::IsCarriedBy(const Tile& tile) const {
    return std::ranges::count(collideTileList, &tile, &Ref<Tile>::Pointer) > 0;
}

void Ball::UpdateResetTileList() {
    // Drops tiles that are gone or too far off. The limit is the whole width or height from the
    // centre: with a width of 2, a tile centred at x 0 stays until the cat is more than 2 away.
    std::erase_if(collideTileList, [here = node().Position()](const Tile* tile) {
        if (!tile) return true;
        const Vec3 apart = glm::abs(tile->TileCenter() - here);
        return apart.x > tile->TileWidth() || apart.z > tile->TileHeight();
    });
    CurrentTile = collideTileList.empty() ? nullptr : collideTileList.front();
}

}  // namespace qv
