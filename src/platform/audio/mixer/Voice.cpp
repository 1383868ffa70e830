/*
 * Renders one clip into a stereo buffer, sample by sample, keeping its own position and gain. The
 * constructor chooses where to start and whether to fade in, AddTo moves both values on, and the
 * queries compare the position with the playback's timeline or the clip's end.
 */
#include "platform/audio/mixer/Voice.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr double kRingOutSeconds = 0.1;
constexpr double kFadeSeconds = 0.008;
constexpr double kStepTolerance = 0.003;

}  // namespace

// At the clip's start the full volume applies at once; further in, the gain starts at 0 and AddTo
// raises it, which avoids a click.
Voice::Voice(const Playback& playback, double time)
    : playback_(playback),
      reader_(playback.clip),
      position_(playback.IsEffect() ? playback.position : playback.PositionAt(time)),
      gain_(position_ <= 0 ? playback.volume : 0) {}

bool Voice::InStepAt(double time) const { return std::abs(playback_.PositionAt(time) - position_) <= kStepTolerance; }

bool Voice::RingingOut() const {
    const double left = playback_.clip->length() - position_;
    // What is left is measured in clip seconds, so the limit scales with pitch: at pitch 2, 0.2 s
    // of clip sound for 0.1 s.
    return playback_.IsEffect() && left > 0 && left < kRingOutSeconds * playback_.pitch;
}

void Voice::AddTo(std::span<StereoSample> out, double secondsPerSample, double clockSpeed) {
    const double step = secondsPerSample * clockSpeed * playback_.pitch;
    const float wantedGain = fadingOut_ ? 0 : playback_.volume;
    // The most the gain may move per sample: at 48000 samples a second, 0.008 s is 384 samples, so
    // 1/384.
    const auto gainStep = static_cast<float>(secondsPerSample / kFadeSeconds);
    const AudioClip& clip = reader_.clip();

    for (StereoSample& sample : out) {
        gain_ = std::clamp(wantedGain, gain_ - gainStep, gain_ + gainStep);
        if (gain_ > 0) {
            // Wraps only for reading: 5.5 s into a looped 2 s clip reads at 1.5 s.
            const double seconds = playback_.loop ? std::fmod(position_, clip.length()) : position_;
            sample = sample + reader_.Between(seconds * clip.sampleRate()) * gain_;
        }
        // Moves on even while silent, so that the voice keeps its place.
        position_ += step;
    }
}

}  // namespace qv
