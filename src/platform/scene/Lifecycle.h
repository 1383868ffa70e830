#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace qv {

// Gives components their callbacks in the right order. For the platform's own use.
class Lifecycle {
public:
    // Creation callbacks wait until the outermost build is over, and so find every reference wired.
    static void Build(const std::function<void()>& build);
    static void Create(Component& component);

    // Enables or disables the component if its state calls for it.
    static void Refresh(Component& component);
    static void Enlist(Component& component, Phase phase);

    static void StartNewComponents();
    static void Run(Phase phase);
    // To every live component, in the tree's order.
    static void Broadcast(const std::function<void(Component&)>& tell);

    static void DestroyLater(Node& node);
    static void DestroyDoomed();

private:
    static void Dismantle(Node& node);
};

}  // namespace qv
