/*
 * Steps along one MoveData segment and reports Normal at constant speed, or SpeedUp or SpeedDown
 * by the sign of the acceleration while the speed changes.
 */
#include "run/rig/RailwayMover.h"

namespace qv {

void RailwayMover::ReverseData() {
    CurrentDir = CurrentDir == MoveDir::Forward ? MoveDir::Backward : MoveDir::Forward;
    currentMoveInfo.ReverseDir();
}

RailwayMover::MoveState RailwayMover::MoveForward(Vec3 curPos, float deltaTime, Vec3& nextPos) {
    if (!currentMoveInfo.GetNextPos(curPos, deltaTime, nextPos)) return MoveState::Normal;
    return currentMoveInfo.Acceleration > 0 ? MoveState::SpeedUp : MoveState::SpeedDown;
}

}  // namespace qv
