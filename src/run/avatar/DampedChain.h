#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace qv {

// Makes a row of nodes trail behind this one. Each link keeps its depth, and eases sideways and up after the one before
// it. The links are this node's children, and rest where they stand when the chain is enabled.
class DampedChain : public Component {
public:
    struct Link {
        Ref<Node> node;
        float weight = 1;        // 0 keeps it at rest.
        float dampPosition = 0;  // The share of its lag that is left after a sixtieth of a second.
        float dampRotation = 0;  // The same for turning towards the link before.
    };

    std::vector<Link> allDampeds;

    void OnEnable() override { trail_.clear(); }
    void OnLateFrame() override;

private:
    struct Trailing {
        Vec3 rest;
        Vec3 position;  // In the world.
        Vec3 heading{0, 0, 1};
    };

    std::vector<Trailing> trail_;
};

}  // namespace qv
