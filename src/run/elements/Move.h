/*
 * Adds a step scaled by frame time to the node's position, and keeps the place from OnStart for
 * ResetPos.
 */
#pragma once

#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace qv {

// Moves its node in a straight line.
class Move : public Component {
public:
    Vec3 dir{0};
    float speed = 0;

    void ResetPos() { node().SetPosition(old); }

    void OnStart() override { old = node().Position(); }
    void OnFrame() override {
        // A zero dir has no direction to normalize, so the node stays put.
        if (dir != Vec3(0)) node().SetPosition(node().Position() + glm::normalize(dir) * speed * Time::Delta());
    }

private:
    Vec3 old{0};
};

}  // namespace qv
