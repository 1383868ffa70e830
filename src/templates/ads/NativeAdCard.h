#pragma once

namespace qv {

class Node;

// The result screen's `AdmobNative`. Build it on a child of a node that fills the window: it takes its own place.
void BuildAdmobNative(Node& root);

}  // namespace qv
