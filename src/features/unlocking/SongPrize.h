// Handing over a song. For a cat or a board see `Belonging`, and for gold `GrantGold`.
#pragma once

#include <string>

namespace qv {

// Unlocks the song, and reports where it was won.
void WinSong(const std::string& songId, const std::string& source, int scene);

}  // namespace qv
