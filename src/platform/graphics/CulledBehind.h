#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/graphics/render/DrawList.h"

namespace qv {

// Keeps drawing from even looking at those children of its node that the camera has left far behind along z, so that a
// frame costs no more at the end of a long track. The node must stand unturned at the world's origin.
class CulledBehind : public Drawable {
public:
    // `reach` is how far behind the camera a child can stand and still show.
    explicit CulledBehind(float reach) : reach_(reach) {}

    void Submit(DrawList& list) override { list.SkipChildrenBefore(list.eye.z - reach_); }

private:
    float reach_;
};

}  // namespace qv
