#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/scene/Template.h"

namespace qv {

// A scene's load or unload, to be polled.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
};

// The loaded scenes. A scene is a node of that name directly under the world's root.
class Scenes {
public:
    // The order of registration gives the build index, from 0.
    static void Register(std::string name, Template build);
    // -1 if the scene was not registered.
    static int BuildIndex(const Node& scene);

    // Loads the scene beside the others, at once. The first scene that is loaded becomes the active one.
    static Node& LoadNow(const std::string& name);
    // The same over two steps. Its components have started when the operation is done.
    static std::shared_ptr<const SceneOperation> LoadAdditive(const std::string& name);
    static std::shared_ptr<const SceneOperation> Unload(Node& scene);
    static void UnloadAll();

    // Each is told the scene's name.
    static Event<std::string>& Loaded();
    static Event<std::string>& Unloaded();

    // The most recently loaded scene of that name, or null.
    static Node* Find(std::string_view name);
    // Where nodes without a parent are made: the first scene, unless another was chosen and is still loaded.
    static Node& Active();
    static void SetActive(Node& scene);
    // The first scene, which stays; the place for what must survive scene loads.
    static Node& First();
    static Node& World();

    // The last active node with the tag, so that of two scenes the newer wins; and all of them.
    static Node* FindWithTag(std::string_view tag);
    static std::vector<Node*> FindAllWithTag(std::string_view tag);
};

}  // namespace qv
