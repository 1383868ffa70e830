/*
 * Carries the rig along frame by frame and lets its speed change without upsetting the timing.
 * ResetRailway stops it, puts it back at the start and gives MoveController a fresh segment;
 * UpdateRailway then calls the handler that ChangeStateTo chose, so nothing moves until
 * StartRailway. The segment must exist before Refresh or ChangeSpeedAt is called.
 */
#include "run/rig/Railway.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"
#include "platform/widgets/controls/TextField.h"
#include "shell/tables/bd_const.h"

namespace qv {
namespace {

constexpr Input::Key kReverseKey{'a'};

void SetSlideSpeed(const std::string& text) {
    float speed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, speed);
    // Text that is not wholly a number, such as "1.5x", or not finite, such as "inf", leaves the
    // speed as it was.
    if (error == std::errc() && stop == end && std::isfinite(speed)) bd_const::SlideSpeed = speed;
}

}  // namespace

void Railway::OnStart() {
    if (!ip1) return;
    ip1->onValueChanged.Add(this, SetSlideSpeed);
    ip1->SetText(fmt::format("{}", bd_const::SlideSpeed));
}

void Railway::Initialize() {
    StartRailwayPos = Vec3(0);
    ResetRailway();
}

void Railway::ResetRailway() {
    StopRailway();
    SetWorldInfo(StartWorldOrigin, StartWorldRight);
    node().SetRotation(FromEuler(Vec3(0))).SetPosition(StartRailwayPos);
    // Both points and both speeds are the same, so the rig runs at constant speed from the first
    // frame.
    ResetMoveData({SpeedForward, SpeedForward, StartRailwayPos, StartRailwayPos, node().Forward()},
                  RailwayMoveDir::Forward);
}

void Railway::ResetMoveData(MoveData moveData, RailwayMoveDir dir) {
    ChangeMoveDirTo();
    MoveController.emplace(moveData, dir);
}

void Railway::SetWorldInfo(Vec3 worldOrigin, Vec3 worldRight) {
    WorldOrigin = worldOrigin;
    WorldRight = worldRight;
}

bool Railway::ChangeMoveDirTo() {
    if (IfMoveForward()) return false;
    moveDir = RailwayMoveDir::Forward;
    if (MoveController) MoveController->ReverseData();
    return true;
}

void Railway::ChangeStateTo(RailwayState state) {
    static const std::map<RailwayState, Handler> moveForwardList = {{RailwayState::Static, &Railway::UpdateStatic},
                                                                    {RailwayState::Move, &Railway::UpdateMove}};
    CurrentState = state;
    currentUpdate = moveForwardList.at(state);
}

void Railway::UpdateMove() {
    if (Input::KeyWentDown(kReverseKey)) {
        ChangeMoveDirTo();
        MoveController->ReverseData();
    }
    Vec3 nextPos;
    MoveController->MoveForward(node().Position(), Time::Delta(), nextPos);
    node().SetPosition(nextPos);
}

void Railway::Refresh() {
    MoveData& segment = MoveController->currentMoveInfo;
    segment.Vbegin = segment.Vtarget = SpeedForward;
}

void Railway::ChangeSpeedAt(float depth, float speed) {
    // Needs the old speed to tell how long ago the depth was passed, so SpeedForward may change
    // only afterwards. At 103, going from 10 to 20 at depth 100, the rig is 0.3 seconds late and
    // is put at 100 + 0.3 * 20 = 106.
    SetDepth(depth - SecondsTo(depth) * speed);
    SpeedForward = speed;
    Refresh();
}

float Railway::Depth() const { return node().Position().z; }

void Railway::SetDepth(float depth) { node().SetPosition({Vec2(node().Position()), depth}); }

void Railway::GameOverBGAnimator() {
    if (!goCoinsBG) return;
    goCoinsBG->SetLocalPosition(Vec3(0));
    Tween::Move(*goCoinsBG, {0, 100, 0}, 1.5f).Eased(Ease::OutQuad);
}

}  // namespace qv
