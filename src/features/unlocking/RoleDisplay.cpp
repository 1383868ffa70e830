/*
 * Builds cat figures for stages and for the track by instantiating a role's whole avatar under an
 * inactive node, keeping one piece of it and destroying the rest.
 */
#include "features/unlocking/RoleDisplay.h"

#include <fmt/format.h>

#include "platform/motion/Animator.h"
#include "run/avatar/BaseBall.h"
#include "shell/records/RoleAssets.h"

namespace qv {

// Builds the whole avatar where it cannot start, and keeps one piece of it.
static Node& TakeFromAvatar(const RoleAssets& role, Ref<Node> BaseBall::*piece, Node* parent) {
    Node& workbench = Node::Create("Workbench");
    workbench.SetActive(false);
    Node& kept = *(Instantiate<BaseBall>(role.Main, &workbench).*piece);
    kept.name = role.Name;
    // The piece has to leave the workbench before that is destroyed, or it would go with it.
    kept.SetParent(parent, Node::Keep::LocalPose);
    workbench.Destroy();
    return kept;
}

Node& AddRoleFigure(const RoleAssets& role, Node& parent) {
    Node& figure = TakeFromAvatar(role, &BaseBall::ballRoleObj, &parent);
    figure.Find("Ball01/Ball")->SetActive(false);
    figure.SetLayerOfTree(parent.layer);
    return figure.SetLocalPosition(Vec3(0)).SetLocalEuler(Vec3(0)).SetLocalScale(1);
}

void PoseRoleFigure(Node& figure, const std::string& state) { figure.Find("Ball01/Cat")->Get<Animator>()->Play(state); }

Node& MakeRoleStandIn(const RoleAssets& role) {
    Node& model = TakeFromAvatar(role, &BaseBall::ballModelObj, nullptr);
    model.Find("Node")->SetLocalPosition(Vec3(0));
    return model;
}

// `{:g}` drops trailing zeros, so 0.125 gives "12.5" and 0.5 gives "50".
std::string BonusPercent(float coinPercent) { return fmt::format("{:g}", coinPercent * 100); }

}  // namespace qv
