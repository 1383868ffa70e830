/*
 * Plays the mixer's output through an SDL audio device. Follow tells the mixer on the game's side
 * what is playing, while SDL calls Fill on its own thread to render the next block, so the two
 * meet in the mixer.
 */
#include "hosts/desktop/SoundOutput.h"

#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace qv {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kBlockSamples = 512;
// While the mixer fills one block, one is queued and another is playing.
constexpr int kBlocksAhead = 2;

}  // namespace

SoundOutput::SoundOutput(const Stopwatch& realTime) : realTime_(realTime), mixer_(kSampleRate) { Open(); }

// Closing stops the callback before the mixer that it uses is destroyed.
SoundOutput::~SoundOutput() { Close(); }

void SoundOutput::Open() {
    if (device_ != 0) return;
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBlockSamples,
                               .callback = Fill,
                               .userdata = this};
    SDL_AudioSpec granted{};
    if (audio_) device_ = SDL_OpenAudioDevice(nullptr, false, &wanted, &granted, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) {
        if (!std::exchange(warned_, true)) {
            Log::Warning("There is no sound device, so the game is silent: {}", SDL_GetError());
        }
        return;
    }
    // With 512 samples granted this is 2 * 512 / 48000, about 21 ms. The device may grant another
    // block size, so the granted one counts.
    latency_ = static_cast<double>(kBlocksAhead * granted.samples) / kSampleRate;
    // SDL opens a device paused, so Fill is not called until this.
    SDL_PauseAudioDevice(device_, false);
}

void SoundOutput::Close() {
    if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
}

void SoundOutput::Follow(double frameTime) { mixer_.Follow(AudioSource::Survey(), frameTime); }

void SoundOutput::Fill(void* output, Uint8* bytes, int size) {
    auto& self = *static_cast<SoundOutput*>(output);
    // The size is in bytes: 512 stereo samples of two four-byte floats arrive as 4096.
    self.mixer_.Render({reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)}, self.realTime_.Seconds());
}

}  // namespace qv
