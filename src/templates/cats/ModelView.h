#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace qv {

// Only the cameras of model views draw this layer.
inline constexpr int kModelViewLayer = 12;

// A live 3D picture on a screen, `size` canvas units square. Returns the stage that it looks at: a node out of the
// world's sight that comes and goes with the picture. The view is about 2 units high, centred on the stage's origin,
// which stands at world height 0.
Node& AddModelView(Node& parent, std::string name, Vec2 at, float size);

// Such a picture of the player's present cat, cheering.
Node& AddCheeringCat(Node& parent, std::string name, Vec2 at, float size);

}  // namespace qv
