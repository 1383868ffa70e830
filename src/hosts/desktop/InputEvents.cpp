/*
 * Translates SDL's events into calls on Input, choosing a handler by the type of event. Pointer
 * positions pass through the window's ToCanvas on the way, so they depend on the size that the
 * window last measured.
 */
#include "hosts/desktop/InputEvents.h"

#include "hosts/desktop/GameWindow.h"
#include "platform/core/Input.h"

namespace qv {
namespace {

void ForwardButton(const SDL_MouseButtonEvent& button, const GameWindow& window) {
    const auto push = [&](Input::MouseButton which) {
        Input::PushMouseButton(which, button.state == SDL_PRESSED, button.clicks);
    };
    if (button.button == SDL_BUTTON_RIGHT) push(Input::MouseButton::Secondary);
    if (button.button == SDL_BUTTON_MIDDLE) push(Input::MouseButton::Middle);
    // Only the left button goes on to act as the pointer; the others count as mouse buttons alone.
    if (button.button != SDL_BUTTON_LEFT) return;
    push(Input::MouseButton::Primary);
    const Vec2 position = window.ToCanvas(button.x, button.y);
    if (button.state == SDL_PRESSED) {
        Input::PushPointerDown(position);
    } else {
        // PushPointerUp takes no position, so the place of release is sent first as a move.
        Input::PushPointerMove(position);
        Input::PushPointerUp();
    }
}

void ForwardKey(const SDL_KeyboardEvent& event) {
    // Holding a key goes on erasing, but must not flip a developer's switch to and fro.
    if (event.repeat && event.keysym.sym != SDLK_BACKSPACE) return;
    const auto push = [&](Input::Key key) { Input::PushKey(key, event.state == SDL_PRESSED); };
    switch (event.keysym.sym) {
        case SDLK_LEFT: return push(Input::Key::Left);
        case SDLK_RIGHT: return push(Input::Key::Right);
        case SDLK_UP: return push(Input::Key::Up);
        case SDLK_DOWN: return push(Input::Key::Down);
        case SDLK_KP_ENTER: return push(Input::Key::Enter);
        default:
            // SDL numbers character keys by their character, so A arrives as 97 and passes
            // unchanged. Keys without a character, such as the arrows and F1, have codes far above
            // SDLK_DELETE, so they need a case of their own above or are dropped.
            if (event.keysym.sym < SDLK_DELETE) push(Input::Key{event.keysym.sym});
    }
}

}  // namespace

void ForwardInput(const SDL_Event& event, const GameWindow& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ForwardButton(event.button, window);
        case SDL_MOUSEMOTION: return Input::PushPointerMove(window.ToCanvas(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return Input::PushWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ForwardKey(event.key);
        case SDL_TEXTINPUT: return Input::PushText(event.text.text);
        default: return;
    }
}

}  // namespace qv
