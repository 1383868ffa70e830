#pragma once

namespace qv {

// Registers "Cats/NAME" for each cat: the avatar that runs the track, with its model, sounds, effects and tail anchors.
void RegisterCats();

}  // namespace qv
