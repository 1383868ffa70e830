/*
 * Tells which screens are on show. It walks the world's tree from parent to child and names a node
 * after the runtime class of its components, or after the node itself for two kinds of list. Names
 * that come up more than once are listed at their first place only.
 */
#include "hosts/headless/commands/Screens.h"

#include <cxxabi.h>

#include <cstdlib>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/Scenes.h"

namespace qv {
namespace {

std::string ClassName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // "qv::ComboUIPanel" becomes "ComboUIPanel". Without a colon, npos + 1 wraps to 0 and the
    // whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

// The ending decides for panels, apart from two exceptions; any other class must be listed.
bool IsScreenClass(const std::string& name) {
    static const std::set<std::string> otherScreens{"BuildLoading",  "GoLuckyDraw",  "InternalUIController",
                                                    "MusicSettings", "PlayDiceItem", "ScratchCardManager"};
    static const std::set<std::string> unseenPanels{"AudioUIPanel", "InternalUIRootUIPanel"};
    return name.ends_with("UIPanel") ? !unseenPanels.contains(name) : otherScreens.contains(name);
}

const std::string& ScreenName(const Component& component) {
    static std::unordered_map<std::type_index, std::string> names;
    // Each class is worked out once, and an empty name records that it is no screen. The map's
    // entries stay put as it grows, so the reference returned stays valid.
    const auto [entry, isNew] = names.try_emplace(typeid(component));
    if (isNew && IsScreenClass(ClassName(typeid(component)))) entry->second = ClassName(typeid(component));
    return entry->second;
}

void CollectScreens(const Node& node, std::vector<std::string>& screens) {
    // Leaves out the whole branch, so a screen under a hidden parent is not listed.
    if (!node.IsActive() || node.IsDoomed()) return;
    std::string name = ScreenName(node);
    if (!name.empty() && std::ranges::find(screens, name) == screens.end()) screens.push_back(std::move(name));
    for (const Node* child : node.Children()) CollectScreens(*child, screens);
}

}  // namespace

std::string ScreenName(const Node& node) {
    // These two have their component further down, on a scroll view.
    if (node.name == "UIListView" || node.name == "UIViewPager") return node.name;
    for (const auto& component : node.Components()) {
        // The first component that is a screen names the node; later ones are not looked at.
        if (const std::string& name = ScreenName(*component); !name.empty()) return name;
    }
    return {};
}

std::vector<std::string> ShownScreens() {
    std::vector<std::string> screens;
    CollectScreens(Scenes::World(), screens);
    return screens;
}

}  // namespace qv
