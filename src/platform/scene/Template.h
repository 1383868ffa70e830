#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace qv {

// Makes a thing: given an empty root, it names it, adds children and components, and wires their references.
using Template = std::function<void(Node& root)>;

// Builds the template as the parent's last child, or at the top of the active scene, and runs its creation callbacks.
Node& Instantiate(const Template& build, Node* parent = nullptr);

// The same, giving the component that the root must have.
template <class T>
T& Instantiate(const Template& build, Node* parent = nullptr) {
    return *Ref<T>(Instantiate(build, parent).Get<T>());
}

// The templates that the game asks for by name.
namespace Templates {

void Register(std::string name, Template build);
// Empty if there is none.
Template Find(std::string_view name);

}  // namespace Templates
}  // namespace qv
