/*
 * Turns a position into a height: its distance from beginPos along jumpForward, as a share of
 * jumpDistance, goes into a parabola that is added to jumpBeginY.
 */
#pragma once

#include "platform/core/Math.h"

namespace qv {

// The arc of one jump: height as a parabola of the distance travelled, which goes on downwards past the landing.
class JumpUtil {
public:
    enum class JumpDirection { forward, backward };

    JumpUtil(Vec3 begin, Vec3 end, Vec3 jumpNormal, float height, float beginY) {
        SetJumpInfo(begin, end, jumpNormal, height, beginY);
    }

    void SetJumpInfo(Vec3 begin, Vec3 end, Vec3 forward, float height, float beginY) {
        beginPos = begin;
        endPos = end;
        jumpForward = forward;
        maxHeight = height;
        jumpBeginY = beginY;
        // Comes last, since GetDeltaZ reads beginPos and jumpForward.
        jumpDistance = GetDeltaZ(end);
    }

    Vec3 beginPos;
    Vec3 endPos;
    Vec3 jumpForward;
    float maxHeight;
    float jumpBeginY;
    float jumpDistance;

    JumpDirection JumpDir() const { return jumpDistance > 0 ? JumpDirection::forward : JumpDirection::backward; }
    float GetDeltaZ(Vec3 pos) const { return glm::dot(pos - beginPos, jumpForward); }
    // The jump needs a length other than 0. In a backward one both distances are negative, so the
    // share still runs from 0 to 1.
    float GetPercentByPosZ(Vec3 pos) const { return GetDeltaZ(pos) / jumpDistance; }
    // With maxHeight 2, a share of 0.5 gives 2, 1 gives 0 and 1.25 gives -2.5.
    float GetDeltaHeightByPercent(float percent) const { return 4 * maxHeight * percent * (1 - percent); }
    float GetHeightByPercent(float percent) const { return jumpBeginY + GetDeltaHeightByPercent(percent); }
};

}  // namespace qv
