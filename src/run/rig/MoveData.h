#pragma once

#include "platform/core/Math.h"

namespace qv {

// One segment of motion: an even change of speed between two points, and a constant speed from there on.
class MoveData {
public:
    MoveData(float vBegin, float vTarget, Vec3 pBegin, Vec3 pTarget, Vec3 forDir);

    float Vbegin;
    float Vtarget;
    Vec3 Pbegin;
    Vec3 Ptarget;
    Vec3 ForwardDir;
    float distance = 0;
    float Acceleration = 0;
    float accelerateTime = 0;
    float VbeginSqr = 0;
    float VtargetSqr = 0;

    void ReverseDir() { ForwardDir = -ForwardDir; }
    // True while the speed is still changing.
    bool GetNextPos(Vec3 currentPos, float deltaTime, Vec3& nextPos);

private:
    void InitializeData();

    // What the last step lost to rounding. Far down the track, dropping it would add up to an audible drift.
    Vec3 roundingLoss_{0};
};

}  // namespace qv
