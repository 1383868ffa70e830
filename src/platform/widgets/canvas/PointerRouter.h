#pragma once

#include "platform/scene/Node.h"
#include "platform/widgets/Pointer.h"

namespace qv {

// The node itself or its nearest ancestor that has a live component of that kind.
template <class Handler>
Node* NearestWith(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return node;
        }
    }
    return nullptr;
}

// Turns the pointer's state, step by step, into presses, clicks and drags for the handlers under it.
class PointerRouter {
public:
    void Step();

private:
    void Press();
    void Move();
    void Release();
    void EndPress();

    PointerEvent event_;
    Ref<Node> pressed_;
    Ref<Node> dragged_;
    bool dragging_ = false;
};

}  // namespace qv
