#pragma once

namespace qv {

class Node;

void BuildFPSLabel(Node& root);

}  // namespace qv
