#pragma once

#include "shell/state/GameCacheData.h"

namespace qv {

// The player's state, for code that turns to it on nearly every line.
inline GameCacheData& Cache() { return *GameCacheData::Instance; }

}  // namespace qv
