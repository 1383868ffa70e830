/*
 * Feeds pointer events to the game's input. `tap` runs the frames that it needs, while the other
 * commands leave their event for a later frame, so that a drag can be built from `down`, `move`,
 * `up` and time commands between them.
 */
#include <fmt/core.h>

#include "hosts/headless/commands/Commands.h"
#include "hosts/headless/commands/ShownTree.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Canvas.h"

namespace qv {
namespace {

// Reads both numbers and checks for leftovers before the caller pushes anything. The pixels of the
// window become canvas units.
Vec2 ReadPoint(Arguments& arguments) {
    const double x = arguments.Number("x in pixels");
    const double y = arguments.Number("y in pixels");
    arguments.End();
    return Screen::ToCanvas(Vec2(x, y));
}

// Gives the middle of the node, provided that a press there would reach it. Otherwise the error
// names what is in the way.
Vec2 FindTapPoint(const std::string& path) {
    const ShownTree tree;
    const Node& node = tree.Find(path);
    const Vec2 centre = node.WorldRect().Center();
    if (Canvas::PressReaches(node)) return centre;
    const Node* taker = Canvas::HitTest(centre);
    throw CommandError(fmt::format("{} would take the press on {}", taker ? tree.PathOf(*taker) : "nothing", path));
}

// A finger that is still down, as `steer` leaves it, lifts first. That takes no time, so the next frame sees the press.
void Press(HeadlessHost& host, Vec2 point) {
    if (Input::PointerHeld()) {
        Input::PushPointerUp();
        host.RunFrame(0);
    }
    Input::PushPointerDown(point);
}

// The press and the lift get a frame each, so the game sees the pointer held before it is
// released. A path that cannot be tapped throws before any event is pushed.
void Tap(CommandCall& call) {
    const Vec2 point = FindTapPoint(call.arguments.Rest("a path"));
    Press(call.host, point);
    call.host.RunFrame();
    Input::PushPointerUp();
    call.host.RunFrame();
}

void Down(CommandCall& call) { Press(call.host, ReadPoint(call.arguments)); }

void Up(CommandCall& call) {
    call.arguments.End();
    Input::PushPointerUp();
}

void Wheel(CommandCall& call) {
    const double notches = call.arguments.Number("a number of notches");
    call.arguments.End();
    Input::PushWheel(static_cast<float>(notches));
}

}  // namespace

void AddPointerCommands(CommandTable& table) {
    table["tap"] = Tap;
    table["down"] = Down;
    table["move"] = [](CommandCall& call) { Input::PushPointerMove(ReadPoint(call.arguments)); };
    table["up"] = Up;
    table["wheel"] = Wheel;
}

}  // namespace qv
