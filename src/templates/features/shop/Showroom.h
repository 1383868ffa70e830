#pragma once

#include "platform/scene/Node.h"

// The pieces that the screens of cats and boards share.
namespace qv::Showroom {

// A round podium for the stage of a model view. What stands on it has its feet at the height `top`.
Node& Podium(Node& stage, float top, float radius);
// The light behind a model, and the glints round it.
void Spotlight(Node& parent, Vec2 at, float size);

}  // namespace qv::Showroom
