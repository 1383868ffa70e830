/*
 * Holds what the cat shows and sounds like: animator states, sound effects, the invincible and
 * rainbow looks, and the tail. The current cat is reached through the shared `theBall`, which
 * `DestroyLocal` clears again. Most looks are optional, and their methods do nothing when the
 * animator, material or tail is absent.
 */
#include "run/avatar/BaseBall.h"

#include "platform/audio/AudioSource.h"
#include "platform/contacts/Collider.h"
#include "platform/graphics/Material.h"
#include "platform/motion/Animator.h"
#include "run/avatar/RoleTail.h"
#include "run/controller/BaseGameController.h"
#include "run/rig/Railway.h"
#include "shell/state/GameCacheData.h"

namespace qv {
namespace {

// The only level scene in which the cat may shine in rainbow colours.
constexpr int kRainbowScene = 1;
// The turn of the model in the 2D view, and of the tail's boards in the 3D view.
constexpr Vec3 kTipped{-90, 180, 0};

}  // namespace

Vec3 BaseBall::BallPosition() { return theBall ? theBall->node().Position() : Vec3(0); }

void BaseBall::Initialize(Node&, Vec3) {
    asIdx = 0;
    Is2D = false;
    // Named with its class to avoid the override, which would put the cat at a start position that
    // has not been stored yet.
    BaseBall::ResetBall();
}

void BaseBall::ResetBall() {
    isFinish = false;
    Idle();
}

void BaseBall::DestroyLocal() {
    ReleaseLocal();
    node().Destroy();
    theBall = nullptr;
}

void BaseBall::SetLocalCoordinate(int axis, float value) {
    Vec3 local = node().LocalPosition();
    local[axis] = value;
    SetLocalPosition(local);
}

void BaseBall::ForceMoveTo(Vec3 position) {
    SetPosition(position);
    // The collider must be told after the position has changed.
    Teleported();
}

void BaseBall::Teleported() { node().Get<Collider>()->Teleported(); }

float BaseBall::BallMoveOffset() const { return Railway::theRailway->GetRightOffset(node().Position()); }

void BaseBall::PlayRoleState(std::string_view state) {
    if (_roleAnimator) _roleAnimator->Play(state);
}

void BaseBall::Idle() { PlayRoleState("Idle"); }

void BaseBall::Move() {
    // The finish's own pad must not cut the celebration short.
    if (!isFinish) PlayRoleState("Jump");
}

void BaseBall::End() { PlayRoleState("End"); }

void BaseBall::Hold() {
    if (!_roleAnimator) return;
    // Alternates between 1 and 0 from call to call, so the pose changes sides. The blend is set
    // before the state is played.
    _roleAnimator->SetFloat("Blend", left1 ? 1 : 0);
    left1 = !left1;
    PlayRoleState("Hold");
}

void BaseBall::PlayAudio(AudioType t) {
    if (BaseGameController::theCtrl->MuteAudio) return;
    // Sounds take the sources in turn, so a new one does not cut off the one before. With three
    // sources the order is 0, 1, 2, 0, and the fourth sound takes over the first source.
    AudioSource& source = *ass.at(asIdx);
    source.SetClip(acs.at(static_cast<std::size_t>(t)));
    source.Play();
    asIdx = (asIdx + 1) % ass.size();
}

void BaseBall::ShowHideInvincible(bool isShow) {
    IsInvincible = isShow;
    SetInvincible(isShow, false);
}

void BaseBall::SetInvincible(bool i, bool isInit) {
    const Node* look = node().Find("Invincible/Animation");
    auto* animator = look ? look->Get<Animator>() : nullptr;
    if (!animator) return;
    // The look's parent is switched on only for showing, since the closing animation still needs
    // it.
    if (i && !isInit) look->Parent()->SetActive(true);
    animator->Play(isInit ? "Normal" : i ? "Chibang" : "Out");
}

void BaseBall::SetRainbowShowHide(int isShow) {
    // The scene limits only turning the rainbow on; turning it off works everywhere.
    if (isShow == 1 && GameCacheData::Instance->sceneIndex != kRainbowScene) return;
    for (const auto& material : {goRenderer, goRendererTwo}) {
        if (material) material->SetInt("Rainbow", isShow);
    }
}

void BaseBall::InitRoleTail(const Template& go) {
    if (roleTail) {
        roleTail->Init();
        roleTail->CreateTail(go);
    }
    // Comes after `CreateTail`, so that the new tail is turned for the 3D view.
    RoleRotate(true);
}

void BaseBall::RoleRotate(bool is3D) {
    // Tail and model are turned oppositely: whichever view tips one leaves the other straight.
    const Vec3 tailTurn = is3D ? kTipped : Vec3(0);
    if (roleTail) roleTail->SetTailRotate(tailTurn.x, tailTurn.y);
    ballModelObj->SetLocalEuler(is3D ? Vec3(0) : kTipped);
}

void BaseBall::ResetTail() {
    RoleRotate(true);
    if (roleTail) roleTail->ResetElement();
}

void BaseBall::ShowRoleTail() {
    // Counts up before it shows: from a count of 0, entry 1 comes next. Past the last entry the
    // count still grows, but nothing more is shown.
    if (++roleTailCount < std::ssize(allTail)) allTail[roleTailCount]->SetActive(true);
}

void BaseBall::PulseTail() {
    if (roleTail) roleTail->PlayAnimator();
}

}  // namespace qv
