/*
 * Stores local poses and rectangles and works out world values on demand. Setters call MarkStale,
 * which spreads down the subtree; a later read of WorldMatrix or Size calls Recompute, which
 * brings the parent up to date first. Anchors tie a child's position and size to its parent's
 * size, so a resized parent also affects its children.
 */
#include <glm/gtc/quaternion.hpp>

#include <utility>

#include "platform/scene/Node.h"

namespace qv {
namespace {

constexpr float kLeastScale = 1e-6f;

// A scale that can be divided by.
Vec3 Invertible(Vec3 scale) {
    // Each axis is judged alone: (0, 2, 1) becomes (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) < kLeastScale) scale[axis] = 1;
    }
    return scale;
}

}  // namespace

Vec3 Node::LocalEuler() const { return hasEuler_ ? euler_ : ToEuler(rotation_); }

Node& Node::SetLocalPosition(Vec3 position) {
    return std::exchange(position_, position) == position ? *this : MarkStale();
}
Node& Node::SetLocalScale(Vec3 scale) { return std::exchange(scale_, scale) == scale ? *this : MarkStale(); }

Node& Node::SetLocalRotation(Quat rotation) {
    rotation_ = rotation;
    hasEuler_ = false;
    return MarkStale();
}

Node& Node::SetLocalEuler(Vec3 degrees) {
    if (hasEuler_ && euler_ == degrees) return *this;
    SetLocalRotation(FromEuler(degrees));
    // Stored after SetLocalRotation, because that clears hasEuler_.
    euler_ = degrees;
    hasEuler_ = true;
    return *this;
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }
Vec3 Node::UsableScale() const { return Invertible(scale_) * (parent_ ? parent_->UsableScale() : Vec3(1)); }

Node& Node::SetPosition(Vec3 position) { return SetLocalPosition(parent_->ToLocal(position) - Vec3(AnchorPoint(), 0)); }
Node& Node::SetRotation(Quat rotation) { return SetLocalRotation(glm::inverse(parent_->Rotation()) * rotation); }

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    // Undoes Recompute's steps in reverse. With no turn or anchor offset, position 10 and scale 2,
    // a parent point of 16 gives 3. The conjugate is the inverse only while rotation_ has unit
    // length.
    return glm::conjugate(rotation_) * (inParent - position_ - Vec3(AnchorPoint(), 0)) / Invertible(scale_);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    return MarkStale();
}

Node& Node::SetPivot(Vec2 pivot) { return std::exchange(pivot_, pivot) == pivot ? *this : MarkStale(); }
Node& Node::SetSizeDelta(Vec2 delta) { return std::exchange(sizeDelta_, delta) == delta ? *this : MarkStale(); }
// In a parent 100 wide with anchors at 0 and 1, a size of 80 needs a delta of -20.
Node& Node::SetSize(Vec2 size) { return SetSizeDelta(size - parent_->Size() * (anchorMax_ - anchorMin_)); }

Vec2 Node::Size() const {
    if (stale_) Recompute();
    return size_;
}

Node& Node::Stretch(float left, float bottom, float right, float top) {
    const Vec2 delta(-left - right, -bottom - top);
    // With left 10, right 30 and pivot 0.5, the delta is -40 and the position 10 - 20 = -10.
    return SetAnchors({0, 0}, {1, 1}).SetSizeDelta(delta).SetAnchoredPosition(Vec2(left, bottom) + delta * pivot_);
}

Rect Node::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 center(ToWorld({local.Center(), 0}));
    const Vec2 half = local.Size() * 0.5f;
    // ToWorld has just refreshed world_, so it can be read directly. A 40 by 20 rectangle turned
    // by 90 degrees reaches 10 across and 20 up.
    const Vec2 reach = glm::abs(Vec2(world_[0]) * half.x) + glm::abs(Vec2(world_[1]) * half.y);
    return {center - reach, center + reach};
}

Node& Node::MarkStale() {
    // Everything below is stale already. So OnMoved comes once, and not again until something has
    // read the pose or size.
    if (stale_) return *this;
    stale_ = true;
    if (reportsMoves_) {
        for (const auto& component : components_) component->OnMoved();
    }
    for (Node* child : children_) child->MarkStale();
    return *this;
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return {0, 0};
    // For a parent 200 wide with pivot 0.5, both anchors at 1 give (1 - 0.5) * 200 = 100.
    return (glm::mix(anchorMin_, anchorMax_, pivot_) - parent_->pivot_) * parent_->Size();
}

void Node::Recompute() const {
    const glm::mat3 turn = glm::mat3_cast(rotation_);
    const Mat4 local(Vec4(turn[0] * scale_.x, 0), Vec4(turn[1] * scale_.y, 0), Vec4(turn[2] * scale_.z, 0),
                     Vec4(position_ + Vec3(AnchorPoint(), 0), 1));
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    size_ = parent_ ? sizeDelta_ + parent_->Size() * (anchorMax_ - anchorMin_) : sizeDelta_;
    stale_ = false;
}

}  // namespace qv
