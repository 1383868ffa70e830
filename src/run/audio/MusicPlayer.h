#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"

namespace qv {

class AudioClip;
class AudioSource;

// Plays a timed track through an audio source, and tells how far it has come in samples.
class MusicPlayer : public Component {
public:
    explicit MusicPlayer(AudioSource& source);

    // Readies the track at its beginning, without playing it. Null clears the player.
    void Load(std::shared_ptr<AudioClip> track);
    void Play();
    void Stop();

    bool IsPlaying() const;
    std::int64_t SamplePosition() const;
    std::int64_t TotalSamples() const;

private:
    Ref<AudioSource> source_;
};

}  // namespace qv
