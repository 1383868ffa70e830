#pragma once

namespace qv {

class Node;

// The scene that stays loaded while the game runs: the managers, the services and the loading screen.
void BuildLaunchScene(Node& scene);

void BuildLoadingUIPanel(Node& root);

}  // namespace qv
