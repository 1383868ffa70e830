/*
 * Plays named animator states, switches an effect node along with some of them, and turns two
 * groups of parts a little in each frame. Calls to an absent animator or effect do nothing.
 */
#include "run/avatar/RoleHelmet.h"

#include "platform/core/Time.h"
#include "platform/motion/Animator.h"

namespace qv {
namespace {

void Turn(const std::vector<Ref<Node>>& parts, float speed) {
    for (Node* part : parts) {
        Vec3 angles = part->LocalEuler();
        // Wrapping keeps the angle small however long the part spins: 350 + 20 becomes 10.
        angles.y = std::fmod(angles.y + speed * Time::Delta(), 360.f);
        part->SetLocalEuler(angles);
    }
}

}  // namespace

void RoleHelmet::Init(Node& effectParent) {
    if (roleEffect) roleEffect->SetParent(&effectParent);
}

void RoleHelmet::ShowHide(bool isShow) {
    if (roleEffect) roleEffect->SetActive(isShow);
}

void RoleHelmet::Play(std::string_view state) {
    if (helmetAnimator) helmetAnimator->Play(state);
}

void RoleHelmet::Shop() {
    // Without an animator the effect stays as it is, while StartAnimator hides it either way.
    if (!helmetAnimator) return;
    Play("Shop_3D");
    ShowHide(false);
}

void RoleHelmet::StartAnimator() {
    ShowHide(false);
    Play("Stand01");
}

void RoleHelmet::CameraChange(int index) {
    ShowHide(index == 1);
    Play(index == 1 ? "Transition_Start" : "Transition_End");
}

void RoleHelmet::OnFrame() {
    Turn(rotationOne, rotationSpeedOne);
    Turn(rotationTwo, rotationSpeedTwo);
}

}  // namespace qv
