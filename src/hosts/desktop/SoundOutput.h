#pragma once

#include "hosts/common/SdlSystem.h"
#include "hosts/common/Stopwatch.h"
#include "platform/audio/mixer/Mixer.h"

namespace qv {

// The sound device, fed by the mixer. Without a device it warns once and does nothing; the game keeps time regardless.
class SoundOutput {
public:
    explicit SoundOutput(const Stopwatch& realTime);
    ~SoundOutput();

    // Hands the mixer what the game plays now, after the frame that stands for that real time.
    void Follow(double frameTime);

    // Seconds from the mixing of a sample until it is heard, as far as the device tells.
    double Latency() const { return latency_; }

    // The device is open from the start. Even a paused one wakes a hundred times a second, to play silence.
    void Open();
    void Close();

private:
    static void Fill(void* output, Uint8* bytes, int size);

    Stopwatch realTime_;
    SdlSystem audio_{SDL_INIT_AUDIO};
    Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    double latency_ = 0;
    bool warned_ = false;
};

}  // namespace qv
