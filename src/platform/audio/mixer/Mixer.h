#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/Playback.h"
#include "platform/audio/mixer/Limiter.h"
#include "platform/audio/mixer/MixClock.h"
#include "platform/audio/mixer/Voice.h"

namespace qv {

// Makes the sound device's samples from what the game says is playing. The game's clock leads and the mixer follows,
// so a song cannot part from its track. Both sides give the time of one real clock, in seconds, which tells the mixer
// where the game's clock stands between two frames.
class Mixer {
public:
    explicit Mixer(int sampleRate);

    // From the main thread after each frame; realTime is the moment that the frame stands for.
    void Follow(Soundscape soundscape, double realTime);

    // From the sound device's thread.
    void Render(std::span<StereoSample> out, double realTime);

private:
    double TakeLatest();
    void ReleaseVoices(double time, bool stalled);
    void StartVoices(double time, bool stalled);

    std::mutex mutex_;  // Guards the two fields below.
    Soundscape latest_;
    double latestRealTime_ = 0;

    double secondsPerSample_;
    Soundscape current_;
    MixClock clock_;
    std::vector<Voice> voices_;
    Limiter limiter_;
};

}  // namespace qv
