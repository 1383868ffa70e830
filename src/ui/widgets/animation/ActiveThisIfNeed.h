#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

namespace qv {

// Shows a renderer only while a target sits at its local origin.
class ActiveThisIfNeed : public Component {
public:
    Ref<Node> target;
    Ref<Component> render;

    void OnFrame() override;

private:
    Routine ShowAtEndOfFrame();
};

}  // namespace qv
