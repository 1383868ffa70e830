#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace qv {

// One clip being played, told in terms of the game's clock.
struct Playback {
    static constexpr double kLongestEffect = 1.5;

    std::uint64_t id = 0;  // New for every start, so that the mixer can tell a restart from a drift.
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // Seconds into the clip...
    double since = 0;     // ...at this time of the game's clock.
    float pitch = 1;
    float volume = 1;
    bool loop = false;

    // Counts on past the clip's end, even in a loop.
    double PositionAt(double time) const { return position + (time - since) * pitch; }

    // A short sound is heard from its first sample to its last rather than in step with the clock, or it would lose its
    // attack to the few milliseconds that pass before the mixer hears of it.
    bool IsEffect() const { return !loop && clip->length() <= kLongestEffect; }
};

// Everything that sounds at the end of a frame.
struct Soundscape {
    double time = 0;      // Of the game's clock.
    bool frozen = false;  // Frames go on, but that clock stands still.
    std::vector<Playback> playbacks;
};

}  // namespace qv
