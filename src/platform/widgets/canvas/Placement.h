#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace qv {

class Node;
class Widget;

// How a node comes out on the canvas, once all that is above it has had its say.
struct Placement {
    const Node* node = nullptr;
    Rect clip;
    // With the opacity as its alpha.
    Color tint;
    // What pressed controls do to its drawing: a canvas point goes to point * zoom + shift.
    float zoom = 1;
    Vec2 shift{0};

    // Whether a point lies on the part of the node's rectangle that is not clipped away.
    bool Contains(Vec2 point) const;
    bool IsInSight() const;
};

struct PlacedWidget : Placement {
    Widget* widget;
};

// The enabled widgets of every canvas in drawing order, less those below a node of scale 0 or opacity 0.
std::vector<PlacedWidget> PlaceWidgets();
// The placement of one node; its `node` is null if it is hidden in that way, inactive or not on a canvas.
Placement PlacementOf(const Node& node);

}  // namespace qv
