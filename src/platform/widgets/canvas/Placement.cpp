/*
 * Works out how nodes are seen on the canvas: their zoom, shift, tint and clip, gathered from the
 * canvas node downwards. PlaceWidgets walks whole trees and lists the widgets with parents before
 * children, the order in which they are painted. PlacementOf climbs from a single node to its
 * canvas and applies the same steps on the way back. Both go through Enter, so drawing and single
 * queries agree on the effects.
 */
#include "platform/widgets/canvas/Placement.h"

#include "platform/core/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Widget.h"

namespace qv {
namespace {

constexpr float kLeastScale = 1e-4f;
constexpr float kLeastOpacity = 0.002f;

Placement WholeCanvas() { return {.clip = {Screen::CanvasSize() / -2.f, Screen::CanvasSize() / 2.f}}; }

// A hidden node takes everything below it out of the walk.
bool IsHidden(const Node& node) {
    const Vec2 scale = glm::abs(Vec2(node.LocalScale()));
    return !node.IsActive() || node.Opacity() < kLeastOpacity || std::min(scale.x, scale.y) < kLeastScale;
}

bool IsCanvas(const Node& node) {
    const Canvas* canvas = node.Get<Canvas>();
    return canvas && canvas->IsLive();
}

// Steps from a parent's placement down to its child's. The child's widgets are added to the list, if there is one.
Placement Enter(Placement placement, const Node& node, std::vector<PlacedWidget>* list) {
    placement.node = &node;
    placement.tint.a *= std::min(node.Opacity(), 1.f);
    const std::size_t first = list ? list->size() : 0;
    for (const auto& component : node.Components()) {
        auto* widget = component->IsLive() ? dynamic_cast<Widget*>(component.get()) : nullptr;
        if (!widget) continue;
        // Added with a blank placement, because a later component of this node may still change
        // it. The loop at the end gives the node's widgets the combined result.
        if (list) list->push_back({{}, widget});
        const Widget::Effect effect = widget->TreeEffect();
        placement.tint = placement.tint * effect.tint;
        if (effect.clips) placement.clip = placement.clip.Intersection(node.WorldRect());
        if (effect.scale == 1) continue;
        // Keeps the node's centre in place, and so must use the zoom from before this effect. With
        // a centre at 100, a zoom of 1 and a scale of 0.9 the shift is 10, and 100 * 0.9 + 10 is
        // 100 again.
        placement.shift += node.WorldRect().Center() * placement.zoom * (1 - effect.scale);
        placement.zoom *= effect.scale;
    }
    for (std::size_t i = first; list && i < list->size(); ++i) static_cast<Placement&>((*list)[i]) = placement;
    return placement;
}

void PlaceTree(const Node& node, const Placement& parent, std::vector<PlacedWidget>& list) {
    if (IsHidden(node)) return;
    const Placement placement = Enter(parent, node, &list);
    for (Node* child : node.Children()) {
        // A live canvas further down is a root of its own in PlaceWidgets; entering it here would
        // list its widgets twice.
        if (child->IsActive() && !IsCanvas(*child)) PlaceTree(*child, placement, list);
    }
}

}  // namespace

bool Placement::Contains(Vec2 point) const {
    const Rect area = node->LocalRect();
    return clip.Contains(point) && !area.IsEmpty() && area.Contains(Vec2(node->ToLocal({point, 0})));
}

bool Placement::IsInSight() const {
    // The node is null when PlacementOf found it hidden or under no canvas.
    if (!node || clip.IsEmpty()) return false;
    const Rect rect = node->WorldRect();
    const Rect overlap = clip.Intersection(rect);
    // A node without an area is in sight even on the very edge, where a group for what hangs from it stands.
    return rect.IsEmpty() ? overlap.min.x <= overlap.max.x && overlap.min.y <= overlap.max.y : !overlap.IsEmpty();
}

std::vector<PlacedWidget> PlaceWidgets() {
    std::vector<PlacedWidget> list;
    for (Canvas* canvas : Canvas::All()) PlaceTree(canvas->node(), WholeCanvas(), list);
    return list;
}

Placement PlacementOf(const Node& node) {
    if (!node.Parent() || IsHidden(node)) return {};
    // A canvas starts from the whole canvas area, without the tint, zoom or clip of the nodes
    // above it.
    if (IsCanvas(node)) return Enter(WholeCanvas(), node, nullptr);
    const Placement parent = PlacementOf(*node.Parent());
    return parent.node ? Enter(parent, node, nullptr) : parent;
}

}  // namespace qv
