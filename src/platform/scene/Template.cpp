/*
 * Runs templates on fresh root nodes and keeps a by-name registry of them.
 */
#include "platform/scene/Template.h"

#include <map>

#include "platform/core/Immortal.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"

namespace qv {
namespace {

struct Registry {
    std::map<std::string, Template, std::less<>> templates;
};

}  // namespace

Node& Instantiate(const Template& build, Node* parent) {
    Node& root = parent ? parent->AddChild("") : Node::Create("");
    // Calling an empty `std::function` would throw, so an empty template is logged and its bare
    // root returned.
    if (build) {
        Lifecycle::Build([&] { build(root); });
    } else {
        Log::Error("An empty template was instantiated");
    }
    return root;
}

void Templates::Register(std::string name, Template build) {
    // A name registered again replaces its earlier template.
    Immortal<Registry>().templates[std::move(name)] = std::move(build);
}

Template Templates::Find(std::string_view name) {
    const auto& templates = Immortal<Registry>().templates;
    const auto found = templates.find(name);
    // Returns a copy, which a later registration leaves unchanged.
    return found == templates.end() ? Template() : found->second;
}

}  // namespace qv
