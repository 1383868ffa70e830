/*
 * Finds what lies under a point and what the player can see, and runs the canvases' work for each
 * step. The queries read the placed widgets in drawing order; a hit test goes through them
 * backwards, so what is drawn last wins. A press goes from the node that was hit to the nearest
 * one with a PointerHandler. PressReaches and ListShown put the same question at a node's centre.
 */
#include "platform/widgets/Canvas.h"

#include <ranges>

#include "platform/core/Screen.h"
#include "platform/graphics/Enabled.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/canvas/Placement.h"
#include "platform/widgets/canvas/PointerRouter.h"

namespace qv {
namespace {

// Every live filter on the node itself must agree; a node without filters passes.
bool PassesFilters(const Node& node, Vec2 point) {
    return std::ranges::all_of(node.Components(), [point](const auto& component) {
        const auto* filter = dynamic_cast<const PointerFilter*>(component.get());
        return !filter || !component->IsLive() || filter->TakesPointerAt(point);
    });
}

}  // namespace

void Canvas::OnEnable() {
    Enabled<Canvas>::Enter(*this);
    FitWindow();
}

void Canvas::FitWindow() {
    if (fillsWindow) node().SetSize(Screen::CanvasSize());
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases = Enabled<Canvas>::All();
    // Stable, so canvases of equal order keep their order in the list.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

void Canvas::Step() {
    static PointerRouter router;
    // Sizes come first, so that the router works with canvases that already match the window.
    for (Canvas* canvas : Enabled<Canvas>::All()) canvas->FitWindow();
    router.Step();
}

void Canvas::Layout() { LayoutGroup::ArrangeAll(); }

Node* Canvas::HitTest(Vec2 point) {
    const std::vector<PlacedWidget> widgets = PlaceWidgets();
    for (const PlacedWidget& placed : widgets | std::views::reverse) {
        Node& node = placed.widget->node();
        // A widget that refuses the point does not block it: the search goes on to what lies
        // beneath.
        if (placed.widget->TakesPointer() && placed.Contains(point) && PassesFilters(node, point)) return &node;
    }
    return nullptr;
}

Node* Canvas::PressTarget(Vec2 point) { return NearestWith<PointerHandler>(HitTest(point)); }

bool Canvas::PressReaches(const Node& node) {
    Node* hit = HitTest(node.WorldRect().Center());
    if (!hit) return false;
    const Node* target = NearestWith<PointerHandler>(hit);
    // The second case covers a button's label: the press lands on the button's picture, but the
    // label is within the button that handles it.
    return hit->IsWithin(node) || (target && node.IsWithin(*target));
}

bool Canvas::IsShown(const Node& node) { return PlacementOf(node).IsInSight(); }

std::vector<Canvas::Shown> Canvas::ListShown() {
    std::vector<Shown> shown;
    for (const PlacedWidget& placed : PlaceWidgets()) {
        Node& node = placed.widget->node();
        // A node with several widgets in a row is listed once.
        if (!placed.IsInSight() || (!shown.empty() && shown.back().node == &node)) continue;
        const Label* label = node.Get<Label>();
        // A label that is not live or is fully transparent counts as no text, so its node is
        // listed only if it is a control.
        const std::string text = label && label->IsLive() && label->color.a > 0 ? label->text : "";
        const bool isControl = NearestWith<PointerHandler>(&node) == &node;
        if (text.empty() && !isControl) continue;

        const Node* target = PressTarget(node.WorldRect().Center());
        const bool tappable = target && node.IsWithin(*target) && target->Get<PointerHandler>()->IsInteractable();
        shown.push_back({&node, text, isControl, tappable});
    }
    return shown;
}

}  // namespace qv
