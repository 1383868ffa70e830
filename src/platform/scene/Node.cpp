/*
 * Keeps the scene tree: ownership, order among siblings, and the active and doomed states. A
 * node's own flag combines with its parent's into activeInHierarchy_, which is stored and spread
 * downward on a change, after which Lifecycle refreshes the affected components. Destroy marks the
 * whole subtree at once but leaves it in place until Lifecycle dismantles it. SetParent and the
 * sibling methods need a node that has a parent.
 */
#include "platform/scene/Node.h"

#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scenes.h"

namespace qv {
namespace {

// The starting node's own flag is not checked. Without includeInactive, an inactive child is left
// out together with everything below it.
void CollectComponents(const Node& node, bool includeInactive, std::vector<Component*>& found) {
    for (const auto& component : node.Components()) found.push_back(component.get());
    for (const Node* child : node.Children()) {
        if (includeInactive || child->IsActive()) CollectComponents(*child, includeInactive, found);
    }
}

// Climbs to the node just under the root: in root/scene/a/b, b gives scene.
Node& SceneOf(Node& node) { return node.Parent() && node.Parent()->Parent() ? SceneOf(*node.Parent()) : node; }

}  // namespace

Node& Node::Create(std::string name) { return Scenes::Active().AddChild(std::move(name)); }

Node::~Node() {
    for (Node* child : children_) delete child;
    while (!components_.empty()) components_.pop_back();
}

void Node::SetLayerOfTree(int value) {
    layer = value;
    for (Node* child : children_) child->SetLayerOfTree(value);
}

void Node::SetActive(bool active) {
    active_ = active;
    RefreshActive();
}

// All the flags change before any callback runs, so that each callback sees a consistent tree.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) Lifecycle::Refresh(*component);
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // A child depends only on its own flag and this one, so no change here means none below.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        // Routines end here, before OnDisable runs, because the refresh comes after the whole
        // spread.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Node* child : children_) child->SpreadActive(affected);
}

void Node::Destroy() {
    Doom();
    Lifecycle::DestroyLater(*this);
}

void Node::DestroyChildren() {
    // Destroy only marks and queues, so the list stays unchanged during the loop.
    for (Node* child : children_) child->Destroy();
}

void Node::Doom() {
    doomed_ = true;
    for (Node* child : children_) child->Doom();
}

void Node::ExpireTree() {
    ExpireRefs();
    for (const auto& component : components_) component->ExpireRefs();
    for (Node* child : children_) child->ExpireTree();
}

Node& Node::AddChild(std::string childName) {
    Node& child = *children_.emplace_back(new Node);
    child.name = std::move(childName);
    child.parent_ = this;
    child.layer = layer;
    child.activeInHierarchy_ = activeInHierarchy_;
    child.doomed_ = doomed_;
    return child;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!parent) parent = &SceneOf(*this);
    if (parent == parent_) return;
    if (parent->IsWithin(*this)) {
        Log::Error("{} cannot be put inside itself", name);
        return;
    }
    // The world pose must be read before the parent changes. A scale of 2 under a parent of 3 is 6
    // in the world, and becomes 3 under a new parent of 2.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = scale_ * parent_->UsableScale();

    Detach();
    parent_ = parent;
    parent->children_.push_back(this);
    MarkStale();
    if (keep == Keep::WorldPose)
        SetPosition(position).SetRotation(rotation).SetLocalScale(scale / parent->UsableScale());
    // A node moved out of a doomed tree is queued by itself, since that tree's destruction no
    // longer reaches it. One moved into a doomed tree becomes doomed too.
    if (doomed_ || parent->doomed_) Destroy();
    RefreshActive();
}

void Node::Detach() { std::erase(parent_->children_, this); }

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Detach();
    auto& siblings = parent_->children_;
    // The index counts without this node: in A B C, moving A to 1 gives B A C. Clamping makes a
    // large index mean last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::MoveToFront() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : children_) {
        // Skipping children whose doomed state differs keeps a dying node from hiding its
        // replacement of the same name, while a search inside a doomed tree still works.
        if (child->doomed_ != doomed_ || child->name != path.substr(0, slash)) continue;
        if (Node* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.node_ = this;
    // The component has its owner and node by now, because outside a build OnCreate and OnEnable
    // can run within this call.
    Lifecycle::Create(attached);
    return attached;
}

std::vector<Component*> Node::ComponentsInTree(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(*this, includeInactive, found);
    return found;
}

void SetActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (Node* node : nodes) {
        if (node) node->SetActive(active);
    }
}

void ShowOnly(const std::vector<Ref<Node>>& nodes, int index) {
    for (int i = 0; i < std::ssize(nodes); ++i) {
        if (nodes[i]) nodes[i]->SetActive(i == index);
    }
}

}  // namespace qv
