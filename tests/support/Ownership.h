#pragma once

namespace qv {

// Unlocks every song, cat and board of the game that runs in this process.
void OwnEverything();

}  // namespace qv
