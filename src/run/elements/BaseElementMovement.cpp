// How an element moves while the cat is near it.
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/editor/Gizmos.h"
#include "run/elements/Tile.h"

namespace qv {
namespace {

constexpr float kSwingLimit = 1.5f;
// A swing there and back covers 6 units of x, so it takes 24 units of approach.
constexpr float kSwingPerUnit = 0.25f;

}  // namespace

void BaseElement::UpdateElement(float dis) {
    if (updateType == ElementUpdateType::Move && update) {
        node().SetPosition(Lerp(mstartMove, mendMove, GetPercent(dis)));
    } else if (updateType == ElementUpdateType::MoveCycle && update && dis > 0) {
        GetMoveCycle(msLeft ? -dis : dis, -kSwingLimit, kSwingLimit);
    } else if (updateType == ElementUpdateType::MoveForwardWithBall && dis <= 0) {
        // A carry runs from when the cat reaches the element, while this is its last tile. With
        // `mfendPos` at 6, a `dis` of -4 carries it 4 units and -10 only 6.
        const BaseBall* ball = Controller().mainBall;
        if (!ball || ball->LastTile != this) return;
        node().SetPosition({ball->node().Position().x, node().Position().y, mfstartMove.z + std::min(mfendPos, -dis)});
    }
}

// With bounds 50 and 5, a distance of 27.5 gives 22.5 / 45 = 0.5. The early returns keep equal
// bounds from dividing by zero.
float BaseElement::GetPercent(float dis) const {
    if (dis > begin) return 0;
    return dis <= end ? 1 : (begin - dis) / (begin - end);
}

void BaseElement::GetMoveCycle(float distence, float min, float max) {
    const float width = max - min;
    // A triangle wave that meets the rest position at distance 0. Resting at x = 0, a distance of
    // 4 gives a travel of 1 + 1.5 = 2.5 and an x of 1.5 - 0.5 = 1. `glm::mod` keeps negative
    // distances in range too.
    const float travel = glm::mod(distence * kSwingPerUnit + msStartPos.x - min, 2 * width);
    SetX(max - std::abs(width - travel));
}

Vec3 BaseElement::Position() const {
    return updateType == ElementUpdateType::MoveForwardWithBall ? mfstartMove : node().Position();
}

void BaseElement::ResetAfter() {
    // The current place becomes the slide's end before the node moves to its start, so a second
    // call without placing it anew would take the start for the end.
    mendMove = mfstartMove = msStartPos = node().Position();
    if (updateType != ElementUpdateType::Move) return;
    mstartMove = {startX, mendMove.y + mstartPos.y, mendMove.z + mstartPos.z};
    node().SetPosition(mstartMove);
}

void BaseElement::OnRevive() {
    if (updateType == ElementUpdateType::MoveForwardWithBall) node().SetPosition(mfstartMove);
}

void BaseElement::OnDrawGizmos(Gizmos& gizmos) const {
    const Vec3 here = node().Position();
    if (updateType == ElementUpdateType::Move) {
        gizmos.Cube(here + mstartPos, Vec3(0.5f), Gizmos::kYellow);
        // These bars lie where the cat is when the slide starts and stops.
        for (const float ahead : {begin, end}) gizmos.Cube(here - Vec3(0, 0, ahead), {4, 0.1f, 0.1f}, Gizmos::kYellow);
    } else if (updateType == ElementUpdateType::MoveForwardWithBall) {
        gizmos.Cube(here + Vec3(0, 0, mfendPos), Vec3(0.5f), Gizmos::kYellow);
    }
    for (const float x : {-perfectRange, perfectRange}) {
        gizmos.Line(here + Vec3(x, 0, -0.7f), here + Vec3(x, 0, 0.7f), Gizmos::kGreen);
    }
}

}  // namespace qv
