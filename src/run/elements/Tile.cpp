/*
 * Handles landing, scoring and reset for tiles, with extra work for hold bars. LayHold builds a
 * bar from the level data: its collider, end pad and points. On contact, TriggerEnter settles the
 * ball at the tile's height, scores the landing and starts the markers; OnFrame then moves them
 * with the ball until the bar's end. Revive and ResetHold put the markers back at the start.
 */
#include "run/elements/Tile.h"

#include "platform/contacts/Collider.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "platform/motion/Animator.h"
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/editor/Gizmos.h"
#include "run/elements/HoldPointItem.h"
#include "run/elements/Jump.h"

namespace qv {
namespace {

constexpr float kWideTileWidth = 4;
constexpr float kWideTileHeight = 100;

// The parent of a bar's markers turns their heights into depths.
void PlaceMarkers(const Node& bar, std::initializer_list<std::string_view> paths, float height) {
    for (const std::string_view path : paths) {
        Node& marker = *Ref<Node>(bar.Find(path));
        marker.SetLocalPosition({marker.LocalPosition().x, height, marker.LocalPosition().z});
    }
}

}  // namespace

void Tile::PreInitialize(const ElementData& data) {
    BaseElement::PreInitialize(data);
    if (cubeType == CubeType::Hold) LayHold(data);
}

void Tile::LayHold(const ElementData& data) {
    PlaceMarkers(node(), {"Hold1/Hold/Dummy002/Start", "Hold2/Hold/Dummy002/Start"}, data.se.x);
    PlaceMarkers(node(), {"Hold1/Hold/Dummy002/End", "Hold2/Hold/Dummy002/End"}, data.se.y);
    auto& box = *node().Get<BoxCollider>();
    // The box reaches half a unit past both ends of the bar. With an se.y of -6 the centre is at 3
    // and the size is 7, which spans -0.5 to 6.5.
    box.SetCenter({Vec2(box.Center()), -0.5f * data.se.y});
    box.SetSize({Vec2(box.Size()), 1 - data.se.y});

    SetEndJump(data.jumpDistance);
    holdEndJump->jumpHeightMax = Jump::kHeightMax;
    // SetEndJump has to place the pad first, because Init reads its position to work out its song
    // time.
    holdEndJump->Init(*this);
    holdAnimator = node().Get<Animator>();

    for (const float depth : data.holdPointList) {
        auto& point = Instantiate<HoldPointItem>(goHoldPoint, &node());
        point.initPosition = {Vec2(initPosition), depth};
        // The listed depths are world depths along the track, not offsets from the bar.
        point.node().SetPosition(point.initPosition);
        holdPointItems.push_back(point);
    }
    SetActive(goHoldLight, false);
}

void Tile::SetEndJump(float distence) {
    holdEndJump->JumpDistance = distence;
    holdEndJump->node().SetPosition(endTran->Position());
}

void Tile::Initialize() {
    BaseElement::Initialize();
    SetThemeChange(false);
    for (HoldPointItem* point : holdPointItems) point->Init(*this);
    isDeath = false;
}

void Tile::TriggerEnter(BaseBall& ball) {
    if (!Controller().Playing) return;
    // Swaying over its edge and back is no new landing.
    if (ball.IsCarriedBy(*this) && !ball.IfJumpingDown()) return;
    baseBall = ball;
    OnCollideBall(ball);
    ThemeChange();
    SetUpdatePos(true);
    for (ParticleSystem* effect : goHoldEffect) effect->Play();

    // Kept as well as judged, because the bar's points read it later to score the same way.
    isPerfect = IsPerfect(ball.node().Position().x);
    Judge(isPerfect);
    SetActive(goHoldLight, true);
    // A floor tile is judged too, but the cat does not go into a hold on it.
    if (cubeType == CubeType::Floor) return;
    ball.PulseTail();
    ball.Hold();
}

void Tile::OnCollideBall(BaseBall& ball) {
    ball.OnTileEnter(*this);
    // The cat may arrive from a jump or from a drop, and each is ended at this tile's height.
    if (ball.IfJumpingDown()) ball.CallEndJump(RealPosY(), false);
    if (ball.IfDropping()) ball.CallEndDrop(RealPosY());
    if (cubeType == CubeType::Follow) Controller().UpdateFollows(*this);
}

void Tile::TriggerExit(BaseBall& ball) { OnExitBall(ball); }

void Tile::OnExitBall(BaseBall& ball) { ball.OnTileExit(*this); }

void Tile::ResetElement() {
    if (cubeType == CubeType::Hold) ResetHold();
    BaseElement::ResetElement();
    SetThemeChange(false);
    SetUpdatePos(false);
    isDeath = false;
}

void Tile::ResetHold() {
    for (HoldPointItem* point : holdPointItems) point->ResetElement();
    MoveFollowMarkers(Depth());
    SetActive(goHoldLight, false);
    holdEndJump->Rearm();
    PlayHoldState("Normal");
}

float Tile::TileWidth() const { return Sp ? kWideTileWidth : DefaultBorderSize + RecycleWidthTolerance; }

float Tile::TileHeight() const {
    // A plain tile adds 0.3 to the length of its box, so a box 7 long counts as 7.3.
    return Sp ? kWideTileHeight : node().Get<BoxCollider>()->Size().z + RecycleHeightTolerance;
}

Vec3 Tile::ReviveWorldPos() const {
    // Left gives -1 and Right gives 1. Center and None both give the middle, so CanRevive has to
    // tell them apart.
    const float side = revivePos == RevivePos::Left ? -1 : revivePos == RevivePos::Right ? 1 : 0;
    return TileCenter() + Vec3(side, 0, 0);
}

void Tile::HoldPointThemeChange() {
    for (HoldPointItem* point : holdPointItems) {
        if (point->GetCollider()) point->SetThemeChange(false);
    }
}

void Tile::Revive() {
    MoveFollowMarkers(Depth());
    // The markers follow the ball of the last landing. If there is none, the next OnFrame goes
    // straight back to sleep.
    SetUpdatePos(true);
    PlayHoldState("Normal");
}

void Tile::Death() {
    isDeath = true;
    PlayHoldState("Normal");
}

void Tile::SetUpdatePos(bool isOn) {
    // A tile without markers stays asleep, and so does not reach the "End" state that OnFrame
    // plays.
    isUpdatePos = isOn && !follow.empty();
    if (isUpdatePos) Wake(Phase::Frame);
}

void Tile::OnFrame() {
    if (!isUpdatePos || !baseBall) return Sleep(Phase::Frame);
    const float ballDepth = baseBall->node().Position().z;
    const float endDepth = endTran->Position().z;
    // The markers stop at the bar's end: with the end at 50 and the ball at 52, they stand at 50.
    MoveFollowMarkers(std::min(ballDepth, endDepth));
    if (ballDepth < endDepth) return;
    // Cleared so that "End" plays once; the next frame puts the phase to sleep.
    isUpdatePos = false;
    PlayHoldState("End");
}

void Tile::MoveFollowMarkers(float depth) {
    if (follow.empty()) return;
    // The markers slide along their parent's y axis, so the world depth is converted to a local
    // height. It is worked out from the first marker's parent and used for all, so the parents
    // must be aligned.
    const float height = follow.front()->Parent()->ToLocal({Vec2(TileCenter()), depth}).y;
    for (Node* marker : follow) marker->SetLocalPosition({0, height, 0});
}

void Tile::PlayHoldState(std::string_view state) {
    // Only LayHold sets the animator, so this does nothing on tiles that are not holds.
    if (holdAnimator) holdAnimator->Play(state);
}

void Tile::OnDrawGizmos(Gizmos& gizmos) const {
    BaseElement::OnDrawGizmos(gizmos);
    if (CanRevive()) gizmos.Cube(ReviveWorldPos(), Vec3(0.5f), Gizmos::kBlue);
}

}  // namespace qv
