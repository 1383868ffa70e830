#pragma once

#include <string>

namespace qv {

class Node;
struct RoleAssets;

// The cat alone, for a stage: a child of `parent` named after the record, without the shadow that it has on the track.
Node& AddRoleFigure(const RoleAssets& role, Node& parent);
// Plays one of the cat's states on such a figure.
void PoseRoleFigure(Node& figure, const std::string& state);
// The cat as it waits on the track, with nothing that makes it run: a node at the top of the scene, at its feet.
Node& MakeRoleStandIn(const RoleAssets& role);

// A gold bonus in per cent: "25" for 0.25.
std::string BonusPercent(float coinPercent);

}  // namespace qv
