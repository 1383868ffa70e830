#pragma once

union SDL_Event;

namespace qv {

class GameWindow;

// Passes a pointer, wheel, key or text event on to the game, and ignores any other. SDL reports the first finger on a
// touch screen as the mouse.
void ForwardInput(const SDL_Event& event, const GameWindow& window);

}  // namespace qv
