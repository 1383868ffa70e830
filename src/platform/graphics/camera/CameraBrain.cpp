/*
 * Each late frame it looks for a new live virtual camera, advances the glide and writes the
 * resulting pose and lens to its own node. If no virtual camera is live, it stays with the last
 * one.
 */
#include "platform/graphics/camera/CameraBrain.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace qv {

void CameraBrain::OnLateFrame() {
    VirtualCamera* next = VirtualCamera::Live();
    if (next && next != live_) BeginBlend(*next);
    if (!live_) return;
    if (!paused) elapsed_ = std::min(elapsed_ + Time::Delta(), duration_);

    const Shot shot = Blended();
    node().SetPosition(shot.position).SetRotation(shot.rotation);
    if (Lens* lens = node().Get<Camera>()) *lens = shot.lens;
}

void CameraBrain::BeginBlend(VirtualCamera& next) {
    if (live_) {
        // Taken before the timer and `live_` change, as it depends on both. A change in the middle
        // of a glide thus starts from the pose on screen, without a jump.
        const Shot shot = Blended();
        const Quat toLocal = glm::inverse(next.node().Rotation());
        from_ = {toLocal * (shot.position - next.node().Position()), toLocal * shot.rotation, shot.lens};
    }
    elapsed_ = 0;
    duration_ = live_ ? std::max(defaultBlendTime, 0.0f) : 0;
    live_ = next;
}

CameraBrain::Shot CameraBrain::Blended() const {
    Shot shot{live_->node().Position(), live_->node().Rotation(), *live_};
    // Also keeps a duration of 0 away from `smoothstep`.
    if (!IsBlending()) return shot;

    // Falls from 1 to 0, gently at both ends: a quarter of the way through, about 0.84 is left.
    const float left = 1 - glm::smoothstep(0.0f, duration_, elapsed_);
    shot.position += shot.rotation * from_.position * left;
    shot.rotation = glm::slerp(shot.rotation, shot.rotation * from_.rotation, left);
    shot.lens.fieldOfView = Lerp(shot.lens.fieldOfView, from_.lens.fieldOfView, left);
    shot.lens.orthographicSize = Lerp(shot.lens.orthographicSize, from_.lens.orthographicSize, left);
    return shot;
}

}  // namespace qv
