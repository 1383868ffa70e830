#pragma once

namespace qv {

class PrizeView;

inline constexpr const char* kCelebrationTemplate = "UI/Celebration";

// Bursts over the screens for a moment, for a prize that needs no further tap: `Celebrate().ShowSong(...)`. It outlasts
// the screen that gave the prize, and takes no presses.
PrizeView& Celebrate();

}  // namespace qv
