/*
 * Keeps a row of anchors, moved by the damped chain, with a hidden board under each. Init hands
 * the anchors to the chain, CreateTail fills them with boards, and ShowTail uncovers these one at
 * a time from the front.
 */
#include "run/avatar/RoleTail.h"

#include "run/avatar/DampedChain.h"
#include "run/avatar/TailModel.h"

namespace qv {

void RoleTail::Init() {
    count = -1;
    SetSpacing(initSpacing);
    rigBuilder->allDampeds.clear();
    for (Node* anchor : allRoot) rigBuilder->allDampeds.push_back({anchor, weight, dampPosition, dampRotation});
    StopAllRoutines();
}

void RoleTail::SetSpacing(float spacing) {
    // Enabling the chain again clears its record, so that it takes the new places as the links'
    // rest. Without that it would pull them back to the old spacing.
    rigBuilder->SetEnabled(false);
    float depth = 0;
    // A spacing of -1 puts the anchors at -1, -2, -3 and so on.
    for (Node* anchor : allRoot) anchor->SetLocalPosition({0, 0, depth += spacing}).SetLocalEuler(Vec3(0));
    rigBuilder->SetEnabled(true);
}

void RoleTail::CreateTail(const Template& go) {
    for (TailModel* board : allGoTali) board->node().Destroy();
    allGoTali.clear();
    for (Node* anchor : allRoot) {
        auto& board = Instantiate<TailModel>(go, anchor);
        board.node().SetActive(false);
        board.SetExpression();
        allGoTali.push_back(board);
    }
}

void RoleTail::ShowTail() {
    PlayAnimator();
    // Once the boards are all out, a further call only sends the pulse.
    if (++count >= std::ssize(allGoTali)) return;
    allGoTali[count]->node().SetActive(true);
    allGoTali[count]->Show();
}

Routine RoleTail::PulseWave() {
    float overshoot = 0;
    for (std::size_t i = 0; i < allGoTali.size(); ++i) {
        allGoTali[i]->TailAnimator(animatorTime);
        // A wait is shortened by how late the last one ended, so delays don't add up: 0.01 late
        // turns 0.08 into 0.07.
        overshoot = co_await Seconds(nextAnimatorTime - overshoot);
    }
}

void RoleTail::Hide() {
    node().SetActive(false);
    SetSpacing(initSpacing);
}

void RoleTail::ResetElement() {
    StopAllRoutines();
    count = -1;
    for (TailModel* board : allGoTali) {
        board->node().SetActive(false);
        board->ResetElement();
    }
}

void RoleTail::SetTailRotate(float rotateX, float rotateY) {
    for (TailModel* board : allGoTali) board->node().SetLocalEuler({rotateX, rotateY, 0});
}

}  // namespace qv
