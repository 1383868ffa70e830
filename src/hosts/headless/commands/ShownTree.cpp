/*
 * Takes a snapshot of the active nodes as a flat list in tree order, and translates between nodes
 * and slash-separated paths over it. Collect fills the list once, in the constructor. Find and
 * PathOf both start from the root at index 0 and narrow a set of matching indices step by step
 * through Below, so a path that one writes is read the same way by the other. The entries hold
 * plain node pointers, so a tree is good only while those nodes live.
 */
#include "hosts/headless/commands/ShownTree.h"

#include <fmt/format.h>

#include <charconv>

#include "hosts/headless/commands/Arguments.h"
#include "hosts/headless/commands/Screens.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"

namespace qv {
namespace {

struct Step {
    std::string_view name;
    std::size_t ordinal = 0;  // From 1; 0 stands for every match.
};

// "Slot#2" gives the name "Slot" and ordinal 2. "Slot#", "Slot#0", "Slot#x" and a number too large
// to hold are taken whole as names, with ordinal 0.
Step ParseStep(std::string_view text) {
    const std::size_t mark = text.rfind('#');
    if (mark == text.npos) return {text};
    Step step{text.substr(0, mark)};
    const auto parsed = std::from_chars(text.begin() + mark + 1, text.end(), step.ordinal);
    return parsed.ptr == text.end() && step.ordinal > 0 ? step : Step{text};
}

// From the outermost screen around the node, or else from its canvas, down to the node.
std::vector<const Node*> Lineage(const Node& node) {
    std::vector<const Node*> nodes;
    std::size_t toScreen = 0;
    for (const Node* above = &node; above && above->GetInParents<Canvas>(); above = above->Parent()) {
        nodes.push_back(above);
        if (!ScreenName(*above).empty()) toScreen = nodes.size();
    }
    if (toScreen > 0) nodes.resize(toScreen);
    return {nodes.rbegin(), nodes.rend()};
}

}  // namespace

ShownTree::ShownTree() { Collect(Scenes::World(), false); }

Node& ShownTree::Find(std::string_view path) const {
    Matches matches{0};
    for (std::size_t start = 0; start <= path.size();) {
        const std::string_view text = path.substr(start, path.find('/', start) - start);
        // Steps over the slash too. In "Menu/Play" start goes 0, 5, 10, and 10 is past the size of
        // 9, which ends the loop.
        start += text.size() + 1;
        const Step step = ParseStep(text);
        matches = Below(matches, step.name);
        if (matches.size() < std::max<std::size_t>(step.ordinal, 1)) {
            throw CommandError(fmt::format("{} is not shown", path.substr(0, start - 1)));
        }
        if (step.ordinal > 0) matches = {matches[step.ordinal - 1]};
    }
    return *entries_[matches.front()].node;
}

std::string ShownTree::PathOf(const Node& node) const {
    std::vector<std::string> steps;
    Matches matches{0};
    for (const Node* wanted : Lineage(node)) {
        matches = Below(matches, wanted->name);
        const auto match = std::ranges::find(matches, wanted, [&](std::size_t index) { return entries_[index].node; });
        steps.push_back(wanted->name);
        // A first match needs no number, and all the matches stay as parents, just as Find keeps
        // them for a step without an ordinal.
        if (match == matches.begin() || match == matches.end()) continue;
        steps.back() += fmt::format("#{}", match - matches.begin() + 1);
        matches = {*match};
    }
    return fmt::format("{}", fmt::join(steps, "/"));
}

void ShownTree::Collect(Node& node, bool onCanvas) {
    if (!node.IsActive()) return;
    onCanvas = onCanvas || node.Get<Canvas>();
    const std::size_t index = entries_.size();
    entries_.push_back({&node, 0});
    for (Node* child : node.Children()) Collect(*child, onCanvas);
    // Set before a hidden leaf is popped. Its ancestors take their own ends later, from the
    // shortened list, so the ranges stay right.
    entries_[index].end = entries_.size();

    const bool isLeaf = entries_.size() == index + 1;
    // A parent whose children were all dropped counts as a leaf here, so hidden branches vanish
    // from the bottom up. The root stays, because every search starts at it.
    if (index > 0 && isLeaf && !(onCanvas && Canvas::IsShown(node))) entries_.pop_back();
}

ShownTree::Matches ShownTree::Below(const Matches& parents, std::string_view name) const {
    Matches matches;
    std::size_t next = 0;  // One parent may lie inside another, and no node is to match twice.
    for (const std::size_t parent : parents) {
        // With parents 1 and 3 ending at 6 and 5, the first scan leaves next at 6, so the second
        // finds nothing left to visit.
        for (next = std::max(next, parent + 1); next < entries_[parent].end; ++next) {
            if (entries_[next].node->name == name) matches.push_back(next);
        }
    }
    return matches;
}

}  // namespace qv
