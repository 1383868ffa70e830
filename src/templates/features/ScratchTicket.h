#pragma once

namespace qv {

class Node;

// A ticket on a pop-up. Once most of its foil is gone, the rest falls away and the prize is celebrated.
void BuildScratchCardManager(Node& root);

}  // namespace qv
