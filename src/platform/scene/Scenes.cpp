/*
 * Keeps the list of registered scene templates and the tree of loaded scenes, which are the
 * children of one world node. Loading looks a name up in the list, adds a child to the world and
 * runs the template on it. The deferred forms hand back an operation that later steps fill in,
 * while unloading only dooms the node first. Lookups therefore pass over doomed nodes, which can
 * stay in the tree for a while.
 */
#include "platform/scene/Scenes.h"

#include <ranges>

#include "platform/core/Callback.h"
#include "platform/core/Immortal.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"

namespace qv {
namespace {

struct Registered {
    std::string name;
    Template build;
};

struct SceneList {
    std::vector<Registered> registered;
    Ref<Node> active;
    Event<std::string> loaded;
    Event<std::string> unloaded;
};

// The first match wins, so a name registered twice keeps its earlier index.
int IndexOf(std::string_view name) {
    const auto& registered = Immortal<SceneList>().registered;
    const auto found = std::ranges::find(registered, name, &Registered::name);
    return found == registered.end() ? -1 : static_cast<int>(found - registered.begin());
}

void CollectTagged(Node& node, std::string_view tag, std::vector<Node*>& found) {
    // An inactive or doomed node hides its whole subtree, since the walk stops before its
    // children.
    if (!node.IsActive() || node.IsDoomed()) return;
    if (node.tag == tag) found.push_back(&node);
    for (Node* child : node.Children()) CollectTagged(*child, tag, found);
}

}  // namespace

void Scenes::Register(std::string name, Template build) {
    Immortal<SceneList>().registered.push_back({std::move(name), std::move(build)});
}

int Scenes::BuildIndex(const Node& scene) { return IndexOf(scene.name); }

Node& Scenes::LoadNow(const std::string& name) {
    // The node is added before the lookup, so an unregistered name still yields an empty scene,
    // but no `Loaded` event.
    Node& scene = World().AddChild(name);
    if (const int index = IndexOf(name); index >= 0) {
        Lifecycle::Build([&] { Immortal<SceneList>().registered[index].build(scene); });
        Loaded()(name);
    } else {
        Log::Error("There is no scene {}", name);
    }
    return scene;
}

std::shared_ptr<const SceneOperation> Scenes::LoadAdditive(const std::string& name) {
    auto operation = std::make_shared<SceneOperation>();
    Defer({Forever(), [operation] { operation->progress = 0.5f; }});
    // Progress reads 0.5 after the first deferred call and 1 after this one, which loads and
    // starts components before it reports done.
    Defer({Forever(),
           [operation, name] {
               LoadNow(name);
               Lifecycle::StartNewComponents();
               *operation = {1, true};
           }},
          2);
    return operation;
}

std::shared_ptr<const SceneOperation> Scenes::Unload(Node& scene) {
    auto operation = std::make_shared<SceneOperation>();
    scene.Destroy();
    Unloaded()(scene.name);
    // Destruction comes at the end of a step, and the request may have come between two.
    Defer({Forever(), [operation] { *operation = {1, true}; }}, 2);
    return operation;
}

void Scenes::UnloadAll() {
    // The newest first: a level may still need the first scene's managers while it is taken down.
    for (Node* scene : World().Children() | std::views::reverse) scene->Destroy();
    Lifecycle::DestroyDoomed();
}

Event<std::string>& Scenes::Loaded() { return Immortal<SceneList>().loaded; }

Event<std::string>& Scenes::Unloaded() { return Immortal<SceneList>().unloaded; }

Node* Scenes::Find(std::string_view name) {
    for (Node* scene : World().Children() | std::views::reverse) {
        // After an unload and reload of one name within a step, this skips the doomed node and
        // finds the new one.
        if (scene->name == name && !scene->IsDoomed()) return scene;
    }
    return nullptr;
}

Node& Scenes::Active() {
    Node* active = Immortal<SceneList>().active;
    // Falls back to the first scene when none was chosen or the chosen one is doomed.
    return active && !active->IsDoomed() ? *active : First();
}

void Scenes::SetActive(Node& scene) { Immortal<SceneList>().active = scene; }

Node& Scenes::First() { return World().Children().empty() ? World().AddChild("Scene") : *World().Children().front(); }

Node& Scenes::World() {
    // Made on first use and never deleted, so it stays valid during static destruction.
    static Node* const world = new Node;
    return *world;
}

Node* Scenes::FindWithTag(std::string_view tag) {
    const auto found = FindAllWithTag(tag);
    // Parents come before children and older scenes before newer, so the last entry is the newest
    // scene's.
    return found.empty() ? nullptr : found.back();
}

std::vector<Node*> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<Node*> found;
    CollectTagged(World(), tag, found);
    return found;
}

}  // namespace qv
