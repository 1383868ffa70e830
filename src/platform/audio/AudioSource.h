#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Playback.h"
#include "platform/audio/Spectrum.h"
#include "platform/scene/Component.h"

namespace qv {

// Plays a clip, and any number of one-shot sounds over it. Its position advances with the game's clock whether or not
// there is a sound device; the mixer only follows. It falls silent when its node is deactivated.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Another clip, or none, stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float pitch() const { return pitch_; }
    // The speed of playing: 2 is twice as fast and an octave higher.
    void SetPitch(float pitch);

    // Starts the clip afresh, so many seconds into it.
    void Play(double from = 0);
    void Pause();
    // Goes on from a pause; does nothing to a source that was not playing when it was paused.
    void Resume();
    // Stops the clip and the one-shot sounds.
    void Stop();

    // Plays a sound once, at the source's present pitch, without disturbing the others. A null clip is ignored.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    // Whether the clip is playing: not while paused, nor after its end. One-shot sounds do not count.
    bool IsPlaying() const;
    // Seconds into the clip; 0 once it has stopped.
    double time() const;

    // Fills the bins with the spectrum of the clip where it now stands, scaled by the volume; zeros unless it plays.
    void ReadSpectrum(std::span<float> bins, const SpectrumOptions& options = {});

    // What all sources are playing now, for the mixer to follow.
    static Soundscape Survey();

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    bool CanSound() const;
    Playback ClipPlayback() const;
    void Collect(std::vector<Playback>& playbacks) const;

    std::shared_ptr<AudioClip> clip_;
    float pitch_ = 1;
    State state_ = State::Stopped;
    std::uint64_t playbackId_ = 0;
    double position_ = 0;  // Seconds into the clip at the time since_.
    double since_ = 0;
    std::vector<Playback> oneShots_;
    std::unique_ptr<ClipReader> spectrumReader_;
};

}  // namespace qv
