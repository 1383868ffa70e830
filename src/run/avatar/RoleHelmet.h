#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace qv {

class Animator;

// Poses a cat or a board, and turns its spinning parts.
class RoleHelmet : public Component {
public:
    Ref<Animator> helmetAnimator;  // Optional.
    Ref<Node> roleEffect;          // Optional.
    Ref<Node> goRoleParent;        // Where a rider stands on a board.
    std::vector<Ref<Node>> rotationOne;
    std::vector<Ref<Node>> rotationTwo;
    float rotationSpeedOne = 0;  // Degrees a second about the local y axis.
    float rotationSpeedTwo = 0;

    void Init(Node& effectParent);
    void ShowHide(bool isShow);

    // The shop's preview pose.
    void Shop();
    void StartAnimator();
    void Move() { Play("Move01_3D"); }
    void Idle() { Play("Idle01_3D"); }
    void Eat() { Play("Eat_3D"); }
    void Hold() { Play("CoiledEat_3D"); }
    void HoldEnd() { Play("CoiledEatEnd_3D"); }
    // 1 begins the transition between views; anything else ends it.
    void CameraChange(int index);

    void OnFrame() override;

private:
    void Play(std::string_view state);
};

}  // namespace qv
