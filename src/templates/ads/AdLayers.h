#pragma once

#include <string>

namespace qv {

class Node;

// What the outside services lay over the game, from the bottom up. All of it lies over the loading screen.
enum class AdLayer { View = 200, Debugger, FullScreen, Consent, FrameRate };

// Makes the root a canvas of its own on that layer.
void MakeOverlay(Node& root, std::string name, AdLayer layer);

// Keeps the animations below the root going while an advertisement has stopped the game's clock.
void AnimateUnscaled(Node& root);

// Hides an overlay at once and destroys it. An overlay that is already gone is left alone.
void Dismiss(Node* root);

}  // namespace qv
