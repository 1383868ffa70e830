#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"

// What the player's one finger and the developer's keyboard do in this step. Positions are in canvas units.
namespace qv::Input {

// A letter key is its lower-case character: Key{'a'}.
enum class Key { Backspace = 8, Enter = 13, Escape = 27, Space = 32, Left = 256, Right, Up, Down };

Vec2 Pointer();
bool PointerHeld();
bool PointerWentDown();
bool PointerWentUp();
// Notches of the mouse wheel, positive away from the player.
float Wheel();

// The whole mouse, for developers' tools. The clicks are 0 unless the button went down in this step; 2 is a double
// click.
enum class MouseButton { Primary, Secondary, Middle };
bool MouseHeld(MouseButton button);
int MouseClicks(MouseButton button);

bool KeyHeld(Key key);
bool KeyWentDown(Key key);
// UTF-8.
const std::string& TypedText();

// Keys and typing are for developers, and are dropped until this is switched on.
void SetKeyboardEnabled(bool enabled);

// While this is off, a host passes on the first finger only.
void SetMultiTouchEnabled(bool enabled);
bool MultiTouchEnabled();

// The host's side. Events are queued, and a step sees at most one press or release, so the quickest tap is not lost.
void PushPointerDown(Vec2 position);
void PushPointerMove(Vec2 position);
void PushPointerUp();
void PushWheel(float notches);
void PushMouseButton(MouseButton button, bool down, int clicks = 1);
void PushKey(Key key, bool down);
void PushText(std::string_view text);

// The engine's, once a step.
void Step();

}  // namespace qv::Input
