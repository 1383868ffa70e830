#pragma once

#include "platform/graphics/Material.h"
#include "platform/scene/Component.h"

namespace qv {

class DrawList;

// A component that cameras see. It follows its node's layer and opacity, and is skipped at scale 0.
class Drawable : public Component {
public:
    // Often shared: assign a `Copy` before changing it for one object.
    MaterialPtr material;

    virtual void Submit(DrawList& list) = 0;
};

}  // namespace qv
