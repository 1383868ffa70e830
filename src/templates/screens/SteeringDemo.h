#pragma once

#include "platform/core/Math.h"

namespace qv {

class Node;

// A little scene that teaches the game without words: a hand slides from side to side, and a hopping cat follows it
// onto the pads. It is 820 by 880.
Node& AddSteeringDemo(Node& parent, Vec2 at);

}  // namespace qv
