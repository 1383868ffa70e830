#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace qv {

// Slides pieces of scenery past as the rig carries it along the track, and brings each round again once it has gone
// by. Their places follow from the rig's depth alone, and are worked out only when a camera looks.
class Conveyor : public Component {
public:
    // The pieces travel down this axis of the node, from `far` to `near`.
    int axis = 2;
    float near = 0;
    float far = 1;
    // Their speed as a share of the rig's.
    float pace = 1;
    // They grow to their size over this stretch, so that none is seen to appear.
    float growOver = 0;

    // Takes a child as it stands at depth 0.
    void Carry(Node& piece) { pieces_.push_back({piece, piece.LocalPosition(), piece.LocalScale()}); }

    void OnBeforeDraw(Camera& camera) override;

private:
    struct Piece {
        Ref<Node> node;
        Vec3 home, scale;
    };

    std::vector<Piece> pieces_;
};

}  // namespace qv
