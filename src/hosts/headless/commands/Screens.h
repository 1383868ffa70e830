#pragma once

#include <string>
#include <vector>

namespace qv {

class Node;

// The class name of the screen whose root the node is; empty for any other node.
std::string ScreenName(const Node& node);

// The class names of the screens that are up, in the tree's order.
std::vector<std::string> ShownScreens();

}  // namespace qv
