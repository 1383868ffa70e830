/*
 * Collects what the host pushes between steps and shows it to the game as the state of one step.
 * Pointer events wait in a queue, while wheel, clicks, key presses and text gather in a second set
 * that Step makes current. Which buttons and keys are held changes at once, without waiting for
 * Step.
 */
#include "platform/core/Input.h"

#include <array>
#include <deque>
#include <set>
#include <utility>

namespace qv::Input {
namespace {

struct PointerEvent {
    enum { Down, Move, Up } kind;
    Vec2 position;
};

// What happens within one step and is then over.
struct Happenings {
    float wheel = 0;
    std::array<int, 3> mouseClicks{};
    std::set<Key> keysDown;
    std::string text;
};

std::deque<PointerEvent> pointerEvents;
Vec2 pointer;
bool held = false;
bool wasHeld = false;

Happenings current;
Happenings coming;
std::set<MouseButton> buttonsHeld;
std::set<Key> keysHeld;

bool keyboardEnabled = false;
bool multiTouchEnabled = true;

}  // namespace

Vec2 Pointer() { return pointer; }
bool PointerHeld() { return held; }
// Compares this step with the one before, so the answer is true for a single step.
bool PointerWentDown() { return held && !wasHeld; }
bool PointerWentUp() { return wasHeld && !held; }
float Wheel() { return current.wheel; }
bool MouseHeld(MouseButton button) { return buttonsHeld.contains(button); }
int MouseClicks(MouseButton button) { return current.mouseClicks.at(static_cast<size_t>(button)); }
bool KeyHeld(Key key) { return keysHeld.contains(key); }
bool KeyWentDown(Key key) { return current.keysDown.contains(key); }
const std::string& TypedText() { return current.text; }

void SetKeyboardEnabled(bool enabled) { keyboardEnabled = enabled; }
void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled = enabled; }
bool MultiTouchEnabled() { return multiTouchEnabled; }

void PushPointerDown(Vec2 position) { pointerEvents.push_back({PointerEvent::Down, position}); }
void PushPointerMove(Vec2 position) { pointerEvents.push_back({PointerEvent::Move, position}); }
// A release carries no position, and Step leaves the pointer where it last was.
void PushPointerUp() { pointerEvents.push_back({PointerEvent::Up, {}}); }
void PushWheel(float notches) { coming.wheel += notches; }

// The click waits for the next step but the held state does not, so a press and release between
// two steps still counts as a click although MouseHeld stays false.
void PushMouseButton(MouseButton button, bool down, int clicks) {
    if (down) {
        coming.mouseClicks.at(static_cast<size_t>(button)) = clicks;
        buttonsHeld.insert(button);
    } else {
        buttonsHeld.erase(button);
    }
}

void PushKey(Key key, bool down) {
    // Releases get through while the keyboard is off, so a key held at the switch does not stay
    // held.
    if (down && keyboardEnabled) {
        coming.keysDown.insert(key);
        keysHeld.insert(key);
    } else {
        keysHeld.erase(key);
    }
}

void PushText(std::string_view text) {
    if (keyboardEnabled) coming.text += text;
}

void Step() {
    // The exchange also empties the coming set, so nothing is reported in two steps.
    current = std::exchange(coming, {});
    wasHeld = held;
    // Stops as soon as the held state flips. With Down, Move and Up queued, the first step takes
    // Down and the next takes Move and Up. Moves that come before a flip are all taken in, so the
    // pointer shows the latest.
    while (!pointerEvents.empty() && held == wasHeld) {
        const PointerEvent event = pointerEvents.front();
        pointerEvents.pop_front();
        if (event.kind != PointerEvent::Up) pointer = event.position;
        if (event.kind != PointerEvent::Move) held = event.kind == PointerEvent::Down;
    }
}

}  // namespace qv::Input
