#pragma once

namespace qv {

class Node;

// The curtain of dots that hides a cut between the views, in the colours of the current level scene.
void BuildPortalMask(Node& root);

}  // namespace qv
