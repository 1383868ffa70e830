// What nearly every screen does with its buttons and notices.
#pragma once

#include <functional>

#include "platform/core/Ref.h"

namespace qv {

class Button;
class Node;

// The interface's click sound.
void ButtonClickAudio();

// From now on a press of the button plays the click sound and then runs the handler.
void BindClick(Button* button, Owner owner, std::function<void()> handler);

// The same for a member function: `BindClick(hideButton, this, &SetUIPanel::Hide);`.
template <class Screen>
void BindClick(Button* button, Screen* screen, void (Screen::*handler)()) {
    BindClick(button, screen, [screen, handler] { (screen->*handler)(); });
}

// Shows a notice that animates when it is activated, such as "no video right now", from its beginning.
void RestartNotice(Node* notice);

}  // namespace qv
