// The screens that have something new for the player each day.
#pragma once

namespace qv {

class Node;

void BuildLoginRewardUIPanel(Node& root);
void BuildChallengeLevelUIPanel(Node& root);
void BuildPushUIPanel(Node& root);

}  // namespace qv
