#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Node;

// The interface nodes that the player can see at one moment, with those above them, and the paths that name them. A
// path is names joined by '/', each anywhere below the one before; "name#2" is the second match.
class ShownTree {
public:
    ShownTree();

    // The first node that the path names. Throws CommandError if there is none.
    Node& Find(std::string_view path) const;
    // A path that finds this node, from its screen down.
    std::string PathOf(const Node& node) const;

private:
    // In the tree's order, so that a node's descendants are the entries from it up to `end`.
    struct Entry {
        Node* node;
        std::size_t end;
    };
    using Matches = std::vector<std::size_t>;

    void Collect(Node& node, bool onCanvas);
    Matches Below(const Matches& parents, std::string_view name) const;

    std::vector<Entry> entries_;
};

}  // namespace qv
