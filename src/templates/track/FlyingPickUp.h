#pragma once

namespace qv {

class Node;

// The layer on which collected pick-ups fly to the coin counter.
void BuildSkillEffectAnimator(Node& root);

}  // namespace qv
