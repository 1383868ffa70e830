#pragma once

namespace qv {

class Node;

// The latency calibration screen, on a canvas of its own over the level's screens.
void BuildMusicSettings(Node& root);

}  // namespace qv
