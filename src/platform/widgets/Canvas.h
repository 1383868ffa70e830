#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace qv {

// The root of an interface tree. A canvas inside another is drawn by its own order, not by its place in the tree.
class Canvas : public Component {
public:
    // A text or a control that the player can see.
    struct Shown {
        Node* node;
        std::string text;  // empty if it has none
        bool isControl;
        bool tappable;  // a press at its centre would reach it and do something
    };

    // The layer of interface nodes, for those who ask; a canvas draws all that is below it.
    static constexpr int kLayer = 5;

    explicit Canvas(int drawOrder = 0) : order(drawOrder) {}

    // Higher orders are drawn later, and are the first to get the pointer.
    int order;
    // Keeps the node as large as the window's canvas.
    bool fillsWindow = true;

    // The engine's: Step hands the pointer to the widgets, and Layout arranges them at the end of the step.
    static void Step();
    static void Layout();

    // The renderer's. While something opaque covers the whole canvas, the world need not be drawn.
    static bool CoversWorld();
    static void WarmUp();
    static void DrawAll();

    // The topmost node that takes the pointer at a point, and the node whose handlers would get that press.
    static Node* HitTest(Vec2 point);
    static Node* PressTarget(Vec2 point);
    // Whether a press at the node's centre would land on it, on something inside it, or on the control it is part of.
    static bool PressReaches(const Node& node);

    // Active on a canvas, and neither of scale 0, clipped away, off the screen nor fully transparent.
    static bool IsShown(const Node& node);
    // In drawing order.
    static std::vector<Shown> ListShown();

    // The live canvases, lowest order first.
    static std::vector<Canvas*> All();

    void OnCreate() override { FitWindow(); }
    void OnEnable() override;

private:
    void FitWindow();
};

}  // namespace qv
