#pragma once

#include "run/rig/MoveData.h"

namespace qv {

// Moves the rig along its segment, in either direction.
class RailwayMover {
public:
    enum class MoveState { Normal, SpeedUp, SpeedDown, StateLength };
    enum class MoveDir { Forward, Backward };

    RailwayMover(MoveData moveData, MoveDir moveDir) : CurrentDir(moveDir), currentMoveInfo(moveData) {}

    MoveDir CurrentDir;
    MoveData currentMoveInfo;

    void ReverseData();
    MoveState MoveForward(Vec3 curPos, float deltaTime, Vec3& nextPos);
};

}  // namespace qv
