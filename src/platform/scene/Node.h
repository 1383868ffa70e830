#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace qv {

// A place in the scene tree, with a pose, children and components. The tree owns it; everyone else holds a Ref.
//
// An interface node also has a rectangle, anchored in its parent's. Its local position counts from the anchors, and its
// world space is the canvas. A node in the 3D world leaves its rectangle empty, and then anchors change nothing.
class Node final : public Object {
public:
    enum class Keep { WorldPose, LocalPose };

    // A new node at the top of the active scene.
    static Node& Create(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;
    // A camera draws the layers in its mask. A new child takes its parent's.
    int layer = 0;
    void SetLayerOfTree(int value);

    // Life

    void SetActive(bool active);
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    // The node and all below it go at the end of the step; their colliders stop at once.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed_; }

    // Tree. Later children are drawn over earlier ones.

    Node& AddChild(std::string childName);
    Node* Parent() const { return parent_; }
    // Null means the top of the node's own scene.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    const std::vector<Node*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();
    // A descendant, active or not, by the names of each step down: "Model/Node/Ball01".
    Node* Find(std::string_view path) const;
    bool IsWithin(const Node& ancestor) const;

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    // The nearest on this node or above it.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParents<T>();
    }
    // Every one on this node and below it, in the tree's order.
    template <class T>
    std::vector<T*> GetAllInTree(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree(includeInactive)) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetInTree(bool includeInactive = false) const {
        const auto matches = GetAllInTree<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    std::vector<Component*> ComponentsInTree(bool includeInactive) const;

    // Pose in the parent

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEuler() const;
    Vec3 LocalScale() const { return scale_; }
    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalRotation(Quat rotation);
    Node& SetLocalEuler(Vec3 degrees);
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    // Pose in the world. Under a parent of scale 0, a position is set as though that scale were 1.

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Node& SetPosition(Vec3 position);
    Node& SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const {
        if (stale_) Recompute();
        return world_;
    }
    // From now on this node's components get OnMoved.
    void ReportMoves() { reportsMoves_ = true; }

    // Rectangle. Anchors and pivot run from (0, 0) at the bottom left to (1, 1); all start at the centre.

    Vec2 AnchoredPosition() const { return Vec2(position_); }
    Node& SetAnchoredPosition(Vec2 position) { return SetLocalPosition({position, position_.z}); }
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    Node& SetPivot(Vec2 pivot);
    // Where in the parent's space the local position counts from.
    Vec2 AnchorPoint() const;
    // How much larger than the space between its anchors the rectangle is.
    Vec2 SizeDelta() const { return sizeDelta_; }
    Node& SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    // Gives the rectangle this size now, whatever its anchors.
    Node& SetSize(Vec2 size);
    // Fills the parent, less the insets.
    Node& Stretch(float left, float bottom, float right, float top);
    Node& Stretch(float inset = 0) { return Stretch(inset, inset, inset, inset); }
    // The rectangle around the pivot, and its upright bounds on the canvas.
    Rect LocalRect() const { return {-pivot_ * Size(), (1.f - pivot_) * Size()}; }
    Rect WorldRect() const;

    // Fades the node and all below it, in the interface and in the world.
    float Opacity() const { return opacity_; }
    Node& SetOpacity(float opacity) {
        opacity_ = opacity;
        return *this;
    }

private:
    friend class Lifecycle;
    friend class Scenes;

    Node() = default;

    Component& Attach(std::unique_ptr<Component> component);
    void Detach();
    void ExpireTree();
    void Doom();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    Node& MarkStale();
    void Recompute() const;
    Vec3 UsableScale() const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // Owned.
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    Vec3 euler_{0};  // As last set, so that it reads back unchanged; valid while hasEuler_.
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{0};
    float opacity_ = 1;

    mutable Mat4 world_{1};
    mutable Vec2 size_{0};
    mutable bool stale_ = true;  // If a node is stale, so is everything below it.

    bool hasEuler_ = true;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
    bool reportsMoves_ = false;
};

// Shows or hides every node of a list that still exists.
void SetActive(const std::vector<Ref<Node>>& nodes, bool active);

// Shows the node at the index and hides the others; an index outside the list hides them all.
void ShowOnly(const std::vector<Ref<Node>>& nodes, int index);

}  // namespace qv
