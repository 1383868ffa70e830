#pragma once

#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/widgets/Canvas.h"
#include "support/Frames.h"

namespace qv {

// An empty canvas without the game, and a finger.
struct CanvasFixture : testing::Test {
    static Node& Box(Node& parent, Vec2 at, Vec2 size) {
        return parent.AddChild("box").SetAnchoredPosition(at).SetSize(size);
    }

    static void Press(Vec2 point) {
        Input::PushPointerDown(point);
        RunFrames(1);
    }
    static void Release() {
        Input::PushPointerUp();
        RunFrames(1);
    }
    static void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    static void Tap(const Node& node) { Tap(node.WorldRect().Center()); }
    // Moves the finger by so much, evenly over the frames.
    static void Slide(Vec2 by, int frames = 6) {
        const Vec2 from = Input::Pointer();
        for (int i = 1; i <= frames; ++i) {
            Input::PushPointerMove(from + by * (static_cast<float>(i) / frames));
            RunFrames(1);
        }
    }
    // A drag that comes to rest before it lets go.
    static void Drag(Vec2 from, Vec2 by) {
        Press(from);
        Slide(by);
        RunFrames(30);
        Release();
    }

    Node& canvas = Node::Create("Canvas").Add<Canvas>().node();
};

}  // namespace qv
