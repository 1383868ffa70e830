// Handing over a prize that is not gold; for that, see `GrantGold`.
#pragma once

#include <string>

#include "features/unlocking/Belonging.h"

namespace qv {

// Unlocks the song, and reports where it was won.
void WinSong(const std::string& songId, const std::string& source, int scene = 2);

// Unlocks a cat or a board, and reports on which page it was won. Unlike `Belonging::Win`, it reports either kind
// with the type 0.
void WinRole(const RoleAssets& role, RoleKind kind, const std::string& page);
// Selects it, reports that likewise, and changes the avatar at once.
void WearRole(const RoleAssets& role, RoleKind kind, const std::string& page);

}  // namespace qv
