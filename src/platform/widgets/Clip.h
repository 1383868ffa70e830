#pragma once

#include "platform/widgets/Widget.h"

namespace qv {

// Cuts its node's descendants off at the node's upright rectangle, for drawing and for the pointer.
class Clip : public Widget {
public:
    Effect TreeEffect() const override { return {.clips = true}; }
};

}  // namespace qv
