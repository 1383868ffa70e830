#pragma once

namespace qv {

// Registers the game's scenes and templates, and loads the launch scene. A host calls it once, with the settings, the
// preference store and its services in place; the first frames then take the game into a level.
void StartGame();

}  // namespace qv
