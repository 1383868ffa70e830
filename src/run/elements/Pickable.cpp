/*
 * Handles a coin's pickup and, for authoring, keeps lines of coins straight between break points.
 * Contact plays a random score sound, sends the effects riding and pays out. SetBreak relinks the
 * whole line: each break point finds its neighbours and the coins between, then aligns the coins
 * that follow it.
 */
#include "run/elements/Pickable.h"

#include "platform/core/Random.h"
#include "run/editor/Gizmos.h"
#include "run/effects/SkillEffectAnimator.h"
#include "run/elements/Portal.h"

namespace qv {

void Pickable::Initialize() {
    Collectable::Initialize();
    SetThemeChange(false);
}

void Pickable::TriggerEnter(BaseBall& ball) {
    SetColliderEnabled(false);
    // scoreAudios must hold at least one sound, since at() throws on an empty list.
    ball.PlayAudio(scoreAudios.at(Random::ForShow().Int(0, static_cast<int>(scoreAudios.size()))));
    ModelShowHide(false, true, false);
    CarryEffects(goModelEffect);
    // A portal that leads into 2D, or whose change has already begun, ignores this.
    if (portal) portal->CameraChange_2D_3D();
    ThemeChange();
    PortalAnimator();
    Judge(true);
    PayOut(ball, SkillEffectAnimator::kColors2D);
}

void Pickable::ResetElement() {
    Collectable::ResetElement();
    SetThemeChange(false);
}

void Pickable::SetBreak() {
    node().name = isBreak ? "PickableContinuous_Break______________" : "PickableContinuous";
    UpdateAllBreakData();
}

void Pickable::ClearBreakData() {
    startBreak = endBreak = nullptr;
    startFlowerGroup.clear();
    endFlowerGroup.clear();
}

void Pickable::UpdateAllBreakData() {
    // The loop below visits break points only, so a coin that has just stopped being one would
    // otherwise keep its old links.
    ClearBreakData();
    if (!flowerParent) return;
    for (Pickable* member : flowerParent->allFlowerGroup) {
        if (member->isBreak) member->UpdateBreakData();
    }
}

void Pickable::UpdateBreakData() {
    ClearBreakData();
    const auto& line = flowerParent->allFlowerGroup;
    // The coin finds its place in the line by depth, within 0.01, and not by identity.
    const auto self =
        std::ranges::find_if(line, [this](Pickable* member) { return std::abs(member->Depth() - Depth()) <= 0.01f; });
    if (self == line.end()) return;

    // The reversed iterator starts at the coin before this one. With break points at places 1 and
    // 4, the coin at 4 gets 1 as startBreak and the coins 3 and 2, nearest first, as its group.
    const auto before = std::ranges::find_if(std::reverse_iterator(self), line.rend(), &Pickable::isBreak);
    if (before != line.rend()) startBreak = *before;
    startFlowerGroup.assign(std::reverse_iterator(self), before);
    const auto after = std::ranges::find_if(self + 1, line.end(), &Pickable::isBreak);
    if (after != line.end()) endBreak = *after;
    // Without a later break point the group runs to the end of the line, but endBreak stays null
    // and those coins are not moved.
    endFlowerGroup.assign(self + 1, after);
    SelectionUpdateBreakData();
}

void Pickable::SelectionUpdateBreakData() {
    if (!endBreak) return;
    const Vec3 from = node().Position();
    const Vec3 to = endBreak->node().Position();
    for (Pickable* member : endFlowerGroup) {
        const float depth = member->Depth();
        // Depth is kept and only x is interpolated. Between x 0 at depth 10 and x 4 at depth 20, a
        // coin at depth 15 moves to x 2.
        member->node().SetPosition({GetBetweenPoint(from, to, InverseLerp(from.z, to.z, depth)).x, 0, depth});
    }
}

void Pickable::EditorSelectionUpdateBreakData() {
    if (startBreak) startBreak->SelectionUpdateBreakData();
    SelectionUpdateBreakData();
}

void Pickable::OnDrawGizmos(Gizmos& gizmos) const {
    Collectable::OnDrawGizmos(gizmos);
    if (isBreak && endBreak) gizmos.Line(node().Position(), endBreak->node().Position(), Gizmos::kRed);
}

}  // namespace qv
