#pragma once

namespace qv {

class PrizeView;

inline constexpr const char* kCelebrationTemplate = "UI/Celebration";

// Shows the prize page for a moment, for a prize that needs no claiming: `Celebrate().ShowSong(...)`. It outlasts the
// screen that gave the prize.
PrizeView& Celebrate();

}  // namespace qv
