/*
 * Works out one segment's motion by the equations of constant acceleration, measuring progress
 * from the position it is given rather than from a clock.
 */
#include "run/rig/MoveData.h"

namespace qv {

MoveData::MoveData(float vBegin, float vTarget, Vec3 pBegin, Vec3 pTarget, Vec3 forDir)
    : Vbegin(vBegin), Vtarget(vTarget), Pbegin(pBegin), Ptarget(pTarget), ForwardDir(forDir) {
    InitializeData();
}

void MoveData::InitializeData() {
    VbeginSqr = Vbegin * Vbegin;
    VtargetSqr = Vtarget * Vtarget;
    distance = glm::dot(Ptarget - Pbegin, ForwardDir);
    if (distance == 0) return;
    // From a speed of 10 to 20 over a distance of 30, this gives (400 - 100) / 2 / 30 = 5, and the
    // time is 60 / 30 = 2.
    Acceleration = (VtargetSqr - VbeginSqr) * 0.5f / distance;
    accelerateTime = distance * 2 / (Vbegin + Vtarget);
}

bool MoveData::GetNextPos(Vec3 currentPos, float deltaTime, Vec3& nextPos) {
    const float covered = glm::dot(currentPos - Pbegin, ForwardDir);
    // Leaving early at zero acceleration also keeps the division below from dividing by zero.
    if (covered >= distance || Acceleration == 0) {
        const Vec3 step = ForwardDir * (Vtarget * deltaTime) + roundingLoss_;
        nextPos = currentPos + step;
        roundingLoss_ = step - (nextPos - currentPos);
        return false;
    }

    const float speed = std::sqrt(2 * Acceleration * covered + VbeginSqr);
    const float time = (speed - Vbegin) / Acceleration + deltaTime;
    if (time < accelerateTime) {
        nextPos = Pbegin + ForwardDir * (Vbegin * time + 0.5f * Acceleration * time * time);
        return true;
    }
    nextPos = Ptarget + ForwardDir * (Vtarget * (time - accelerateTime));
    return false;
}

}  // namespace qv
