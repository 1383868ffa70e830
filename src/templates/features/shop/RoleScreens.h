#pragma once

namespace qv {

class Node;

// The screens on which cats and boards are won and chosen.
void BuildNewRoleShopUIPanel(Node& root);
void BuildNewRoleOnTrialUIPanel(Node& root);
void BuildNewSkinUIPanel(Node& root);
void BuildNewRoleUIPanel(Node& root);

}  // namespace qv
