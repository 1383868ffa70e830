/*
 * Two builders that each turn the node they get into a square.
 */
#pragma once

namespace qv {

class Node;

void BuildPlayDiceItem(Node& root);
void BuildEndPlayDiceItem(Node& root);

}  // namespace qv
